/*
 * Seeds the crit weights as base values, so additive changes stack on top of them, and copies the
 * results out for the income rules.
 */
#include "game/room/buff/XMonsterAttr.h"

XMonsterAttr::XMonsterAttr() {
    SetBaseValue(XShareAttr::CritLevelA, CRIT_A);
    SetBaseValue(XShareAttr::CritLevelB, CRIT_B);
    SetBaseValue(XShareAttr::CritLevelC, CRIT_C);
    SetBaseValue(XShareAttr::CritLevelD, CRIT_D);
}

// A snapshot of results, changes included: weight A with +100 is copied as 704. Later changes need
// another copy. MeiLiValue is the one attribute left out.
void XMonsterAttr::CopyTo(XMonsterGoldAttr& gold) {
    gold.CritLevel[0] = GetValue(XShareAttr::CritLevelA);
    gold.CritLevel[1] = GetValue(XShareAttr::CritLevelB);
    gold.CritLevel[2] = GetValue(XShareAttr::CritLevelC);
    gold.CritLevel[3] = GetValue(XShareAttr::CritLevelD);
    gold.JinZhuRate = GetValue(XShareAttr::JinZhuRate);
    gold.JinZhuValue = GetValue(XShareAttr::JinZhuValue);
    gold.ZhaoRenYanValue = GetValue(XShareAttr::ZhaoRenYanValue);
    gold.ZhiEnTuBaoValue = GetValue(XShareAttr::ZhiEnTuBaoValue);
    gold.PinQiongValue = GetValue(XShareAttr::PinQiongValue);
}
