/*
 * Advances a four-word xorshift128 state and maps its 32-bit draws to floats, doubles or integers.
 * Seeds come from the operating system, or from a process-wide run seed once SetRunSeed is called.
 * That seed is shared by all instances, while the generator state belongs to each one.
 */
#include "engine/core/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace eng {

void Random::InitState(int32_t seed) {
    constexpr uint32_t MUL = 1812433253u;
    m_State.s0 = static_cast<uint32_t>(seed);
    m_State.s1 = m_State.s0 * MUL + 1u;
    m_State.s2 = m_State.s1 * MUL + 1u;
    m_State.s3 = m_State.s2 * MUL + 1u;
}

void Random::SetState(const State& state) {
    if (state.s0 == 0 && state.s1 == 0 && state.s2 == 0 && state.s3 == 0) {
        InitState(0);
        return;
    }
    m_State = state;
}

uint32_t Random::NextUInt() {
    // t must be taken from s0 before the words shift down. From state 1, 0, 0, 0 it is 1 ^ 2048 =
    // 2049, and the new s3 is 2049 ^ 8 = 2057.
    uint32_t t = m_State.s0 ^ (m_State.s0 << 11);
    m_State.s0 = m_State.s1;
    m_State.s1 = m_State.s2;
    m_State.s2 = m_State.s3;
    m_State.s3 = m_State.s3 ^ (m_State.s3 >> 19) ^ t ^ (t >> 8);
    return m_State.s3;
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

double Random::NextDouble() { return static_cast<double>(NextUInt()) / 4294967296.0; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int32_t Random::Range(int32_t min, int32_t max) {
    // No number is drawn here, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // The difference is taken in 64 bits because it can exceed int32_t. With min -2 and max 3 the
    // span is 5, and a draw of 7 gives -2 + 2 = 0.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(static_cast<int64_t>(min) + NextUInt() % span);
}

void Random::CryptoBytes(void* out, size_t length) {
    auto* p = static_cast<unsigned char*>(out);
    while (length > 0) {
        // getrandom may return fewer bytes than asked, so the loop goes on from where it stopped.
        ssize_t got = getrandom(p, length, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("no cryptographic random source: ") + std::strerror(errno));
        }
        p += got;
        length -= static_cast<size_t>(got);
    }
}

namespace {
bool g_HasRunSeed = false;
uint64_t g_RunSeed = 0;
// Keeps the value as given, since CryptoSeed advances g_RunSeed with each draw.
uint64_t g_RunSeedOrigin = 0;
} // namespace

void Random::SetRunSeed(uint64_t seed) {
    g_HasRunSeed = true;
    g_RunSeed = seed;
    g_RunSeedOrigin = seed;
}

std::optional<uint64_t> Random::RunSeed() {
    return g_HasRunSeed ? std::optional<uint64_t>(g_RunSeedOrigin) : std::nullopt;
}

void Random::ClearRunSeed() { g_HasRunSeed = false; }

int32_t Random::CryptoSeed() {
    if (g_HasRunSeed) {
        // splitmix64: consecutive seeds of one run are well spread even for small run seeds.
        uint64_t z = (g_RunSeed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int32_t>(static_cast<uint32_t>(z ^ (z >> 31)));
    }
    unsigned char b[4];
    CryptoBytes(b, sizeof b);
    uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(v);
}

} // namespace eng
