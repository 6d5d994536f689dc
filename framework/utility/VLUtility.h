// Small shared helpers of the framework: random seeds and Gaussian draws from the shared random
// generator, the money and clock texts every panel shows, clamping and 2D geometry. Static; the
// shared generator is created on first use and ended by eng::SingletonRegistry::ResetAll().
// Main thread only (the shared generator is not locked).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

class VLUtility {
public:
    VLUtility() = delete;

    // 32-bit signed integer of 4 bytes from the OS's cryptographic source, little-endian.
    static int32_t RandomSeed();
    // The engine-wide uniform generator behind RandomGaussian, the spawner's waits and the reward
    // flights. Seeded with RandomSeed() when first used; callers that need reproducible draws
    // (saved lottery state, tests) seed it or restore its state themselves.
    static eng::Random& SharedRandom();

    // Standard normal draw by the polar method, in single precision; consumes pairs of uniform
    // values from SharedRandom() and discards the second normal value of each pair.
    static float RandomGaussian();
    static float RandomGaussian(float mean, float standard_deviation);

    // Short money text: plain below a million ("999999"), else two decimals and a unit
    // ("1.23M", "5.00T"), and "999999T" from 10^18 up. Accepts 32- and 64-bit amounts.
    static std::string MoneyToString(int64_t money);
    // "mm:ss", or "hh:mm:ss" with isHour (hours modulo 24), of a duration in whole seconds.
    static std::string TimeToString(int64_t time, bool isHour);

    // min if value < min, else max if value > max, else value (min is tested first).
    static float RangeValue(float min, float max, float value) { return value < min ? min : value > max ? max : value; }
    static double RangeValue(double min, double max, double value) {
        return value < min ? min : value > max ? max : value;
    }
    static int32_t RangeValue(int32_t min, int32_t max, int32_t value) {
        return value < min ? min : value > max ? max : value;
    }
    static int64_t RangeValue(int64_t min, int64_t max, int64_t value) {
        return value < min ? min : value > max ? max : value;
    }

    static float Abs(float value) { return value < 0.0f ? -value : value; }
    static eng::Vec3 Vec2ToVec3(eng::Vec2 value) { return {value.x, value.y, 0.0f}; }
    // Rotates the vector in place counter-clockwise by the angle in radians.
    static void RotateSelf(float radians, eng::Vec2& normalize);
    // Unsigned angle in degrees (0 to 180) between first - cen and second - cen; 0 when either
    // is (nearly) zero length.
    static float Angle(eng::Vec2 cen, eng::Vec2 first, eng::Vec2 second);
    // The system language (LC_ALL, then LC_MESSAGES, then LANG) is Chinese or Simplified Chinese;
    // Traditional Chinese locales (zh_TW, zh_HK, zh_MO) do not count.
    static bool IsChinese();

    // Removes the element at index by moving the last element into its place (order is not kept);
    // an index of -1 or past the end does nothing.
    template <typename T> static void RemoveList(int32_t index, std::vector<T>& list) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
        auto i = static_cast<size_t>(index);
        if (i != list.size() - 1) list[i] = std::move(list.back());
        list.pop_back();
    }
};
