// The asset ids of the game's sprite atlases (factory 2 of the global asset table). Constants only.
#pragma once

#include <cstdint>

class XAtlasDefine {
public:
    static constexpr int32_t FurnitureIconAtlasID = 30001;
    static constexpr int32_t MonsterIconAtlasID = 30002;
    static constexpr int32_t TokenIconAtlasID = 30003;
    static constexpr int32_t MaterialAtlasID = 30004;
    static constexpr int32_t TeacherIconAtlasID = 30005;
    static constexpr int32_t TeacbookIconAtlasID = 30006;
    static constexpr int32_t TeacherCardAtlasID = 30007;
};
