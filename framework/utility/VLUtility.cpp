/*
 * Supplies random draws, short display texts, 2D angle helpers and a locale test. The Gaussian
 * draws share one generator in a resettable slot, so their results depend on what other callers
 * have drawn from it. The texts and geometry depend on their arguments alone.
 */
#include "framework/utility/VLUtility.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/SingletonRegistry.h"

namespace {
std::unique_ptr<eng::Random>& SharedRandomSlot() {
    static std::unique_ptr<eng::Random> random;
    return random;
}

constexpr const char* MONEY_UNITS[] = {"", "M", "T"};
constexpr int MONEY_UNIT_COUNT = 3;

void AppendTwoDigits(std::string& out, int64_t part) {
    if (part < 10) out += '0';
    out += std::to_string(part);
}
} // namespace

int32_t VLUtility::RandomSeed() { return eng::Random::CryptoSeed(); }

eng::Random& VLUtility::SharedRandom() {
    auto& slot = SharedRandomSlot();
    if (!slot) {
        slot = std::make_unique<eng::Random>(RandomSeed());
        // The reset empties the slot, so the next call seeds a new generator; a reference kept
        // across it dangles.
        eng::SingletonRegistry::Register([] { SharedRandomSlot().reset(); });
    }
    return *slot;
}

// Draws points until one lies inside the unit circle but not at its centre, where log(s) / s is
// undefined, then scales its u. With u = 0.5 and v = 0, s is 0.25 and the result about 1.67.
float VLUtility::RandomGaussian() {
    eng::Random& random = SharedRandom();
    float u, s;
    do {
        float r1 = random.Value();
        float r2 = random.Value();
        u = 2.0f * r1 - 1.0f;
        float v = 2.0f * r2 - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

float VLUtility::RandomGaussian(float mean, float standard_deviation) {
    return RandomGaussian() * standard_deviation + mean;
}

std::string VLUtility::MoneyToString(int64_t money) {
    // The scaling deliberately runs in single precision: 999999999999 becomes 1.00T, not
    // 1000000.00M, because its first float quotient is already 1000000.
    int n = 0;
    int64_t q = money;
    // Counts how often a million divides out before nothing is left: 1234567 gives 1, then 0, so n
    // is 1 and the text 1.23M.
    while (n < MONEY_UNIT_COUNT) {
        q = static_cast<int64_t>(static_cast<float>(q) * 0.000001f);
        if (q != 0) {
            ++n;
            continue;
        }
        if (n == 0) return std::to_string(money);
        break;
    }
    // An n of 3 has no entry in MONEY_UNITS, so it must leave before the lookup below.
    if (n >= MONEY_UNIT_COUNT) return std::string("999999") + MONEY_UNITS[MONEY_UNIT_COUNT - 1];
    return fmt::format("{:.2f}{}", static_cast<double>(money) / std::pow(1000000.0, n), MONEY_UNITS[n]);
}

std::string VLUtility::TimeToString(int64_t time, bool isHour) {
    // A countdown that has run past its end shows zero rather than "0-1:0-5".
    if (time < 0) time = 0;
    // With isHour, 3725 splits into 1, 2 and 5 and reads 01:02:05.
    int64_t h = time / 3600;
    int64_t m = time / 60 - 60 * h;
    int64_t s = time - 60 * (time / 60);
    std::string out;
    out.reserve(8);
    if (isHour) {
        AppendTwoDigits(out, h % 24);
        out += ':';
    }
    AppendTwoDigits(out, m);
    out += ':';
    AppendTwoDigits(out, s);
    return out;
}

void VLUtility::RotateSelf(float radians, eng::Vec2& normalize) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Both coordinates are computed before the write, as y still needs the old x.
    float x = c * normalize.x - s * normalize.y;
    float y = s * normalize.x + c * normalize.y;
    normalize = {x, y};
}

float VLUtility::Angle(eng::Vec2 cen, eng::Vec2 first, eng::Vec2 second) {
    eng::Vec2 a = first - cen;
    eng::Vec2 b = second - cen;
    float denominator = std::sqrt(a.SqrLength() * b.SqrLength());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos yields NaN.
    float cosine = RangeValue(-1.0f, 1.0f, eng::Vec2::Dot(a, b) / denominator);
    return std::acos(cosine) * (180.0f / 3.14159265358979f);
}

bool VLUtility::IsChinese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset or empty variable passes the choice on; the first one with a value decides
        // alone.
        if (!value || !*value) continue;
        std::string locale(value);
        // The language code must end after zh: zh_CN.UTF-8 passes, zho does not.
        if (locale.rfind("zh", 0) != 0 ||
            (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '-'))
            return false;
        // Chinese or Simplified Chinese; the traditional-script regions are a language of their own.
        for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO", "zh-Hant", "zh_Hant"}) {
            if (locale.rfind(traditional, 0) == 0) return false;
        }
        return true;
    }
    return false;
}
