// A small additive synthesiser for the game's own sound effects and music loops: notes with a
// waveform, a pitch slide, an attack/decay envelope and a release, plus filtered noise, mixed into
// a mono buffer and soft-limited. Notes of a loop wrap around its end, so loops have no seam.
// Deterministic (noise comes from a fixed seed). Any thread, one synthesiser per thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

enum class SynthWave { Sine, Triangle, Square, Saw, Noise };

struct SynthNote {
    float start = 0.0f;    // seconds
    float duration = 0.1f; // seconds until the release starts
    float freq = 440.0f;   // Hz at the start
    float freqEnd = 0.0f;  // Hz at the end of the note (0: no slide)
    SynthWave wave = SynthWave::Sine;
    float volume = 0.5f;
    float attack = 0.005f; // seconds to full volume
    float decay = 0.0f;    // exponential decay time constant in seconds (0: sustain)
    float release = 0.05f; // seconds of fade after the duration
    float vibrato = 0.0f;  // depth in semitones at 5 Hz
};

class SoundSynth {
public:
    SoundSynth(float lengthSeconds, int sampleRate = 22050, bool loop = false);

    void Add(const SynthNote& note);
    // A melody line: MIDI note numbers (negative: rest), each `step` seconds long.
    void Line(float start, float step, const std::vector<int>& midi, SynthNote shape);
    static float MidiToHz(float midi);

    // Mixes every note; the loudest sample is limited to `peak` (0..1).
    std::vector<int16_t> Render(float peak = 0.8f) const;
    std::shared_ptr<AudioClip> ToClip(const std::string& name, float peak = 0.8f) const;

    int SampleRate() const { return m_Rate; }
    size_t SampleCount() const { return m_Count; }

private:
    int m_Rate;
    size_t m_Count;
    bool m_Loop;
    std::vector<SynthNote> m_Notes;
};

} // namespace eng
