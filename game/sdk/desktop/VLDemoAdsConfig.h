// The demo ad provider's settings, read from the ads configuration text (JSON):
//   {"loadSeconds": 2, "videoSeconds": 5, "fillRate": 0.8, "permission": true, "seed": 0}
// Missing members keep their defaults; a text that is not a JSON object gives the defaults and
// an error message. Values out of range are clamped (fill rate 0..1, times >= 0).
#pragma once

#include <cstdint>
#include <string>

struct VLDemoAdsConfig {
    float loadSeconds = 2.0f;  // from a load request to its answer
    float videoSeconds = 5.0f; // length of a video or interstitial
    float fillRate = 0.8f;     // share of loads that succeed
    bool permission = true;    // what IsPermission answers
    uint32_t seed = 0;         // 0: seeded from the OS

    static VLDemoAdsConfig Parse(const std::string& text, std::string* error = nullptr);
};
