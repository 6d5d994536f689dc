// Affordability and ownership checks shared by commands and by the screens that enable their
// buttons, so both always agree. Pure reads of the player data; main thread only.
#pragma once

#include <cstdint>

class XRuleBase {
public:
    static bool FurnitureOwn(int32_t furnitureID);
    static bool FurnitureUsing(int32_t furnitureType, int32_t furnitureID);
    static bool SufficientGold(int64_t gold);
    static bool SufficientPrestige(int64_t prestige);
    // A material the player has no record of is sufficient only for num <= 0.
    static bool SufficientMaterial(int32_t materialID, int32_t num);
    // False for a teacher the player does not own.
    static bool SufficientFragment(int32_t teacherID, int32_t num);
    // Whether a video may cover the missing percentGold share of a price.
    static bool SufficientVideoGold(int64_t gold, float percentGold);
};
