// The seedable uniform generator used everywhere the game draws: xorshift128 with a four-word
// state that can be read and restored (saves keep it), and the OS cryptographic seed source.
// An instance is not thread-safe; each owner keeps its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace eng {

class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    Random() : Random(0) {}
    explicit Random(int32_t seed) { InitState(seed); }

    // Spreads one 32-bit seed over the four words (a multiplicative hash chain, never all zero).
    void InitState(int32_t seed);
    State GetState() const { return m_State; }
    // An all-zero state would stick at zero forever; it is replaced by the seed-0 state.
    void SetState(const State& state);

    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    int32_t Range(int32_t min, int32_t max);

    // 32-bit signed integer of four bytes from the OS's cryptographic source, little-endian; or,
    // while a run seed is set, the next value of a sequence derived from it, so that a whole run
    // (every generator seeded through here) can be replayed. Main thread only while a seed is set.
    static int32_t CryptoSeed();
    static void CryptoBytes(void* out, size_t length);
    // Makes CryptoSeed deterministic (demos, comparisons, the balance runs); never affects
    // CryptoBytes, which serves identifiers that must stay unpredictable.
    static void SetRunSeed(uint64_t seed);
    static void ClearRunSeed();
    // The run seed as it was given (unchanged by CryptoSeed draws), if any: for generators that
    // must not take a place in the shared sequence, whose order may depend on wall-clock events.
    static std::optional<uint64_t> RunSeed();

private:
    State m_State;
};

} // namespace eng
