#include "game/userdata/rule/XRuleButtons.h"

#include "game/config/XFurnitureVo.h"
#include "game/config/XTeacbookUpgradeVo.h"
#include "game/config/XTeacherVo.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XRuleBase.h"

XButtonState XRuleFurnitureItemButton::Execute(const XFurnitureVo& vo) {
    if (XRuleBase::FurnitureUsing(vo.Type(), vo.ID())) return {XFurniturePanelItemButtonEnum::Useing, true};
    if (XRuleBase::FurnitureOwn(vo.ID())) return {XFurniturePanelItemButtonEnum::Use, true};
    bool prestige = XRuleBase::SufficientPrestige(vo.Prestige());
    if (prestige && XRuleBase::SufficientGold(vo.Gold())) return {XFurniturePanelItemButtonEnum::Buy, true};
    if (prestige && XRuleBase::SufficientVideoGold(vo.Gold(), 0.1f))
        return {XFurniturePanelItemButtonEnum::Video, true};
    return {XFurniturePanelItemButtonEnum::Buy, false};
}

bool XRuleFurnitureUpgrade::Execute(const XFurnitureVo& vo) {
    return !XRuleBase::FurnitureOwn(vo.ID()) && XRuleBase::SufficientPrestige(vo.Prestige()) &&
           (XRuleBase::SufficientGold(vo.Gold()) || XRuleBase::SufficientVideoGold(vo.Gold(), 0.1f));
}

bool XRuleTeacherInfoRewardButton::Execute(const XTeacherVo& vo) { return XRuleBase::SufficientGold(vo.Bonus()); }

bool XRuleTeacherInfoUpgradeButton::Execute(const XTeacherVo& vo) {
    XMainUD* ud = XMainDataMgr::MainUD();
    auto po = ud ? ud->GetTeacherPo(vo.ID()) : nullptr;
    if (!po || po->StarLevel() < 0 || static_cast<size_t>(po->StarLevel()) >= vo.Upgrade().size()) return false;
    const auto& u = vo.Upgrade()[static_cast<size_t>(po->StarLevel())];
    return XRuleBase::SufficientGold(u.Gold()) && XRuleBase::SufficientPrestige(u.Prestige()) &&
           XRuleBase::SufficientFragment(vo.ID(), u.FragmentNum());
}

bool XRuleTeacbookInfoButton::Execute(const XTeacbookUpgradeVo& u) {
    return XRuleBase::SufficientGold(u.UpGold()) && XRuleBase::SufficientPrestige(u.UpPrestige()) &&
           XRuleBase::SufficientMaterial(u.UpFragmentID(), u.UpFragmentNum());
}
