// The ids of the seventeen configuration tables; each is also the table's asset id in the global
// asset table. Constants only.
#pragma once

#include <cstdint>

// Gives the tables the numbers under which XDBConfigManager registers their managers. A new id is
// found by XDBConfigManager::GetConfig only once Init also has a line for it, and two tables with
// one id would overwrite each other there.
class XDBConfigDefine {
public:
    static constexpr int32_t XDBConfigID_Monster = 10001;
    static constexpr int32_t XDBConfigID_Furniture = 10002;
    static constexpr int32_t XDBConfigID_Token = 10003;
    static constexpr int32_t XDBConfigID_Teacher = 10004;
    static constexpr int32_t XDBConfigID_Material = 10005;
    static constexpr int32_t XDBConfigID_Teacbook = 10006;
    static constexpr int32_t XDBConfigID_TeacbookMerge = 10007;
    static constexpr int32_t XDBConfigID_MarketSlot = 10008;
    static constexpr int32_t XDBConfigID_Market = 10009;
    static constexpr int32_t XDBConfigID_WorkTask = 10010;
    static constexpr int32_t XDBConfigID_Skill = 10011;
    static constexpr int32_t XDBConfigID_Buff = 10012;
    static constexpr int32_t XDBConfigID_Guide = 10013;
    static constexpr int32_t XDBConfigID_Helper = 10014;
    static constexpr int32_t XDBConfigID_SchoolLevel = 10015;
    // The two collection-only tables sit 1000 above their counterparts, 11001 to 10001 and 11004
    // to 10004, and hold XMonsterVo and XTeacherVo rows.
    static constexpr int32_t XDBConfigID_FalseMonster = 11001;
    static constexpr int32_t XDBConfigID_FalseTeacher = 11004;
};
