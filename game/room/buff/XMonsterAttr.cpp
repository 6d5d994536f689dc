#include "game/room/buff/XMonsterAttr.h"

XMonsterAttr::XMonsterAttr() {
    SetBaseValue(XShareAttr::CritLevelA, CRIT_A);
    SetBaseValue(XShareAttr::CritLevelB, CRIT_B);
    SetBaseValue(XShareAttr::CritLevelC, CRIT_C);
    SetBaseValue(XShareAttr::CritLevelD, CRIT_D);
}
