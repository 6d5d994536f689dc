// Weighted and normal draws on a given generator, shared by the lottery, work tasks and the
// market. Each caller owns its generator; these functions keep no state. Any thread.
#pragma once

#include <span>

#include "engine/core/Random.h"

class XRandomUtil {
public:
    // d uniform in [0, 1); walks the chances from the last to the first adding them up and
    // returns the first index whose running sum exceeds d; 0 when none does.
    static int RandomDoubleToIndex(eng::Random& random, std::span<const double> chances);
    static int DoubleToIndex(double d, std::span<const double> chances);
    // a uniform in [0, total); walks the weights from the last to the first in single precision
    // until a < sum; that index, or 0 when the walk ends.
    static int Random(eng::Random& random, std::span<const int> weights, int total);
    static int WeightToIndex(float a, std::span<const int> weights);
    // Polar method on two uniform floats in [0, 1]; the second value of the pair is discarded.
    static float Gaussian(eng::Random& random);
    static float Gaussian(eng::Random& random, float mean, float standardDeviation);
};
