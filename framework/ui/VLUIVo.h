// The description of one screen: its ui id (also the asset id of its view template) and whether
// its view is supplied by a scene object carrying VLUILink instead of being loaded. Plain value,
// copied into the screen's controller.
#pragma once

#include <cstdint>

struct VLUIVo {
    int32_t UIID = 0;
    bool IsLink = false;

    static VLUIVo Create(int32_t uiid, bool isLink) { return VLUIVo{uiid, isLink}; }
};
