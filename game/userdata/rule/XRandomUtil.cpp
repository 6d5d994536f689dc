#include "game/userdata/rule/XRandomUtil.h"

#include <cmath>

int XRandomUtil::DoubleToIndex(double d, std::span<const double> chances) {
    double sum = 0.0;
    for (size_t i = chances.size(); i-- > 0;) {
        sum += chances[i];
        if (d < sum) return static_cast<int>(i);
    }
    return 0;
}

int XRandomUtil::RandomDoubleToIndex(eng::Random& random, std::span<const double> chances) {
    return DoubleToIndex(random.NextDouble(), chances);
}

int XRandomUtil::WeightToIndex(float a, std::span<const int> weights) {
    float sum = 0.0f;
    for (size_t i = weights.size(); i-- > 0;) {
        sum += static_cast<float>(weights[i]);
        if (a < sum) return static_cast<int>(i);
    }
    return 0;
}

int XRandomUtil::Random(eng::Random& random, std::span<const int> weights, int total) {
    float a = static_cast<float>(random.NextDouble() * static_cast<double>(total));
    return WeightToIndex(a, weights);
}

float XRandomUtil::Gaussian(eng::Random& random) {
    float u, v, s;
    do {
        u = 2.0f * random.Value() - 1.0f;
        v = 2.0f * random.Value() - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

float XRandomUtil::Gaussian(eng::Random& random, float mean, float standardDeviation) {
    return Gaussian(random) * standardDeviation + mean;
}
