// The attribute indexes every monster carries: four crit-level weights read by the tap judgement
// and six buff values read by the income formulas. Shared by the buff system and the income
// rules; the values are part of the buff table's format.
#pragma once

#include <cstdint>

enum class XShareAttr : int32_t {
    Invalid = -1,
    BaseAttr_Begin = 0,
    CritLevelA = 0,
    CritLevelB = 1,
    CritLevelC = 2,
    CritLevelD = 3,
    BaseAttr_End = 4,
    BuffAttr_Begin = 100,
    JinZhuRate = 100,
    JinZhuValue = 101,
    MeiLiValue = 102,
    ZhaoRenYanValue = 103,
    ZhiEnTuBaoValue = 104,
    PinQiongValue = 105,
    BuffAttr_End = 106,
};
