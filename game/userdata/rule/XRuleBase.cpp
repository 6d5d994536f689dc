#include "game/userdata/rule/XRuleBase.h"

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XMaterialMgr.h"

bool XRuleBase::FurnitureOwn(int32_t furnitureID) {
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud && ud->HasFurniture(furnitureID);
}

bool XRuleBase::FurnitureUsing(int32_t furnitureType, int32_t furnitureID) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    return room && room->IsFurniture(furnitureType, furnitureID);
}

bool XRuleBase::SufficientGold(int64_t gold) {
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud && ud->Gold() >= gold;
}

bool XRuleBase::SufficientPrestige(int64_t prestige) {
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud && ud->Prestige() >= prestige;
}

bool XRuleBase::SufficientMaterial(int32_t materialID, int32_t num) {
    auto po = XMaterialMgr::GetMaterialByID(materialID);
    if (!po) return num <= 0;
    return po->Quantity() >= num;
}

bool XRuleBase::SufficientFragment(int32_t teacherID, int32_t num) {
    XMainUD* ud = XMainDataMgr::MainUD();
    auto teacher = ud ? ud->GetTeacherPo(teacherID) : nullptr;
    return teacher && teacher->Fragment() >= num;
}

bool XRuleBase::SufficientVideoGold(int64_t gold, float percentGold) {
    XMainUD* ud = XMainDataMgr::MainUD();
    return ud && XCalculationFormula::SufficientVideoGold(ud->Gold(), gold, percentGold);
}
