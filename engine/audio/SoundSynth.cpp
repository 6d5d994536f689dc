/*
 * Stores notes and renders them to 16-bit mono samples on request. Add and Line only fill the
 * list; Render sums every note into a float buffer, scales the sum down if it is too loud and then
 * rounds to integers. Its working state is local, so rendering the same notes again gives the same
 * samples.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace eng {

// m_Count is computed from m_Rate, which must therefore stay declared before it. Half a second at
// 22050 Hz gives 11025 samples; a negative length gives none.
SoundSynth::SoundSynth(float lengthSeconds, int sampleRate, bool loop)
    : m_Rate(sampleRate > 0 ? sampleRate : 22050),
      m_Count(static_cast<size_t>(std::max(0.0f, lengthSeconds) * static_cast<float>(m_Rate))), m_Loop(loop) {}

void SoundSynth::Add(const SynthNote& note) { m_Notes.push_back(note); }

void SoundSynth::Line(float start, float step, const std::vector<int>& midi, SynthNote shape) {
    for (size_t i = 0; i < midi.size(); ++i) {
        // A rest still takes up its step, as start times come from the index.
        if (midi[i] < 0) continue;
        SynthNote n = shape;
        n.start = start + step * static_cast<float>(i);
        n.freq = MidiToHz(static_cast<float>(midi[i]));
        // Keeps the slide's ratio, not its end pitch: a shape going from 440 to 220 makes an 880
        // Hz note end at 440. shape.freq must not be 0 here.
        if (shape.freqEnd > 0.0f) n.freqEnd = n.freq * (shape.freqEnd / shape.freq);
        Add(n);
    }
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
float SoundSynth::MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<int16_t> SoundSynth::Render(float peak) const {
    std::vector<float> mix(m_Count, 0.0f);
    const double rate = m_Rate;
    uint32_t noise = 0x9E3779B9u;
    for (const SynthNote& n : m_Notes) {
        const double total = n.duration + n.release;
        const size_t first = static_cast<size_t>(std::max(0.0, n.start * rate));
        const size_t len = static_cast<size_t>(total * rate);
        double phase = 0.0;
        float lowpass = 0.0f;
        for (size_t i = 0; i < len; ++i) {
            size_t at = first + i;
            if (at >= m_Count) {
                if (!m_Loop || m_Count == 0) break;
                at %= m_Count; // wrap: the tail of a loop's last note sounds at its start
            }
            const double t = static_cast<double>(i) / rate;
            const double k = n.duration > 0.0f ? std::min(1.0, t / n.duration) : 1.0;
            // Slides by equal ratios in equal times: 440 to 880 passes about 622 Hz halfway. k
            // stops at 1, so the release holds the end pitch.
            double f = n.freqEnd > 0.0f ? n.freq * std::pow(n.freqEnd / n.freq, k) : n.freq;
            if (n.vibrato > 0.0f) f *= std::pow(2.0, n.vibrato * std::sin(2.0 * PI * 5.0 * t) / 12.0);
            // Phase is accumulated rather than computed from t, so the wave stays continuous while
            // f changes. It is kept within one cycle, 0 to 1.
            phase += f / rate;
            phase -= std::floor(phase);
            float s = 0.0f;
            switch (n.wave) {
            case SynthWave::Sine:
                s = static_cast<float>(std::sin(2.0 * PI * phase));
                break;
            case SynthWave::Triangle:
                s = static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
                break;
            // Square and saw are rounded off (a little sine added, a gentle low-pass) to stay soft.
            case SynthWave::Square:
                s = (phase < 0.5 ? 0.6f : -0.6f) + 0.4f * static_cast<float>(std::sin(2.0 * PI * phase));
                break;
            case SynthWave::Saw:
                s = static_cast<float>(2.0 * phase - 1.0) * 0.7f;
                break;
            case SynthWave::Noise:
                // The state carries over between noise notes, so their order affects the samples.
                // It must start non-zero, as these shifts would keep 0 at 0.
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                s = static_cast<float>(noise) / 2147483648.0f - 1.0f;
                break;
            }
            if (n.wave == SynthWave::Square || n.wave == SynthWave::Saw || n.wave == SynthWave::Noise) {
                // Moves 35% of the way to the new value at each sample, so the filter's cutoff
                // scales with the sample rate.
                lowpass += 0.35f * (s - lowpass);
                s = lowpass;
            }
            double env = 1.0;
            if (n.attack > 0.0f && t < n.attack) env = t / n.attack;
            if (n.decay > 0.0f) env *= std::exp(-std::max(0.0, t - n.attack) / n.decay);
            // Multiplies what the decay has left, so the level does not jump when the release
            // begins.
            if (t > n.duration) env *= n.release > 0.0f ? std::max(0.0, 1.0 - (t - n.duration) / n.release) : 0.0;
            mix[at] += static_cast<float>(s * env * n.volume);
        }
    }
    float loudest = 0.0f;
    for (float v : mix) loudest = std::max(loudest, std::fabs(v));
    // Only ever lowers the level: a loudest sample of 1.6 with a peak of 0.8 gives 0.5, while a
    // quieter mix keeps its volume.
    const float gain = loudest > peak ? peak / loudest : 1.0f;
    std::vector<int16_t> out(m_Count);
    for (size_t i = 0; i < m_Count; ++i) {
        float v = std::clamp(mix[i] * gain, -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    if (!m_Loop) {
        // Fade the last 5 ms so a one-shot never ends on a click.
        size_t fade = std::min(out.size(), static_cast<size_t>(rate * 0.005));
        for (size_t i = 0; i < fade; ++i) {
            size_t at = out.size() - 1 - i;
            // i counts back from the end, so the last sample becomes 0 and earlier ones keep more
            // of their level.
            out[at] = static_cast<int16_t>(out[at] * static_cast<float>(i) / static_cast<float>(fade));
        }
    }
    return out;
}

std::shared_ptr<AudioClip> SoundSynth::ToClip(const std::string& name, float peak) const {
    return AudioClip::FromPcm(name, Render(peak), m_Rate, 1);
}

} // namespace eng
