/*
 * Finds a table's manager by its id through one shared map of accessor functions. Init fills the
 * map, GetConfig looks an id up and calls the accessor it finds, and Clear empties it. Before Init
 * and after Clear each lookup gives null.
 */
#include "game/config/XDBConfigManager.h"

#include "game/config/XBuffVoCfgMgr.h"
#include "game/config/XDBConfigDefine.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/config/XHelperVoCfgMgr.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"

namespace {
// Wraps a manager type in an accessor with a common signature. SP() is called inside the lambda,
// so registering a table does not touch its manager; that happens at each lookup.
template <typename TMgr> std::function<IConfigManager*()> Of() {
    return [] { return static_cast<IConfigManager*>(TMgr::SP()); };
}
} // namespace

std::map<int32_t, std::function<IConfigManager*()>>& XDBConfigManager::Table() {
    // A function-local static is built on first use, so the map exists even for a caller that runs
    // during static initialisation.
    static std::map<int32_t, std::function<IConfigManager*()>> table;
    return table;
}

void XDBConfigManager::Init() {
    using D = XDBConfigDefine;
    // Assignment through [] replaces an entry of the same id, so a second Init ends with the same
    // seventeen entries.
    auto& t = Table();
    t[D::XDBConfigID_Monster] = Of<XMonsterVoCfgMgr>();
    t[D::XDBConfigID_Furniture] = Of<XFurnitureVoCfgMgr>();
    t[D::XDBConfigID_Token] = Of<XTokenVoCfgMgr>();
    t[D::XDBConfigID_Teacher] = Of<XTeacherVoCfgMgr>();
    t[D::XDBConfigID_Material] = Of<XMaterialVoCfgMgr>();
    t[D::XDBConfigID_Teacbook] = Of<XTeacbookVoCfgMgr>();
    t[D::XDBConfigID_TeacbookMerge] = Of<XTeacbookMergeVoCfgMgr>();
    t[D::XDBConfigID_MarketSlot] = Of<XMarketSlotVoCfgMgr>();
    t[D::XDBConfigID_Market] = Of<XMarketVoCfgMgr>();
    t[D::XDBConfigID_WorkTask] = Of<XWorkTaskVoCfgMgr>();
    t[D::XDBConfigID_Skill] = Of<XSkillVoCfgMgr>();
    t[D::XDBConfigID_Buff] = Of<XBuffVoCfgMgr>();
    t[D::XDBConfigID_Guide] = Of<XGuideVoCfgMgr>();
    t[D::XDBConfigID_Helper] = Of<XHelperVoCfgMgr>();
    t[D::XDBConfigID_SchoolLevel] = Of<XSchoolLevelVoCfgMgr>();
    t[D::XDBConfigID_FalseMonster] = Of<XFalseMonsterVoCfgMgr>();
    t[D::XDBConfigID_FalseTeacher] = Of<XFalseTeackerVoCfgMgr>();
}

IConfigManager* XDBConfigManager::GetConfig(int32_t id) {
    // Uses find because [] would add an empty function for an unknown id. GetConfig(10012) returns
    // XBuffVoCfgMgr::SP(), while GetConfig(10016) returns null and leaves the map unchanged.
    auto it = Table().find(id);
    return it == Table().end() ? nullptr : it->second();
}

// Hands out the live map, not a copy, so a later Init or Clear shows through the reference and
// Clear invalidates its iterators.
const std::map<int32_t, std::function<IConfigManager*()>>& XDBConfigManager::Registry() { return Table(); }

// Drops the accessors only; the managers themselves are not touched.
void XDBConfigManager::Clear() { Table().clear(); }
