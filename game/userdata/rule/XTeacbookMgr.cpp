#include "game/userdata/rule/XTeacbookMgr.h"

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XPrestigeCMD.h"

void XTeacbookMgr::ApplyLevelIncome(int32_t teacbookID, int32_t level) {
    XMainUD* ud = XMainDataMgr::MainUD();
    const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(teacbookID);
    if (!ud || !vo || level < 0 || static_cast<size_t>(level) >= vo->Upgrade().size()) return;
    const auto& up = vo->Upgrade();
    int64_t gold = up[static_cast<size_t>(level)].Gold();
    int64_t prestige = up[static_cast<size_t>(level)].Prestige();
    if (level > 0) {
        gold -= up[static_cast<size_t>(level - 1)].Gold();
        prestige -= up[static_cast<size_t>(level - 1)].Prestige();
    }
    for (const auto& [id, monster] : XMonsterVoCfgMgr::SP()->ItemTable()) {
        if (monster->Teacbook() != teacbookID) continue;
        if (auto po = ud->GetMonsterPo(id)) po->SetTeacbookIncomeBuff(po->TeacbookIncomeBuff() + gold);
    }
    ud->SaveData();
    XPrestigeCMD::Execute(prestige);
    if (vo->Level() == GOLDEN) {
        const auto& g = ud->GlobalAttributes();
        g->SetTeacbookIncomeBuff(g->TeacbookIncomeBuff() + gold);
    }
}

void XTeacbookMgr::AddTeacbook(int32_t teacbookID) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || ud->HasTeacbook(teacbookID)) return;
    auto po = std::make_shared<XTeacbookPo>();
    po->SetTeacbookID(teacbookID);
    po->SetLevel(0);
    po->SetIsFirst(true);
    ud->AddTeacbook(po);
    ApplyLevelIncome(teacbookID, 0);
    XEventManager::SendEvent(XEvent::CB_TeacbookUnLock, VLArgs::Of(po));
}

void XTeacbookMgr::UpgradeTeacbook(const std::shared_ptr<XTeacbookPo>& po) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || !po) return;
    po->SetLevel(po->Level() + 1);
    ApplyLevelIncome(po->TeacbookID(), po->Level());
    ud->SaveData();
    XEventManager::SendEvent(XEvent::CB_TeacbookUpgrade, VLArgs::Of(po));
}
