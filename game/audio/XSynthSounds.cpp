/*
 * Generates the game's sounds in code and offers them to the audio system in two ways. Install
 * registers a fallback for resource names that prefers a built file on disk and synthesises
 * otherwise, while Provider answers by id from memory and never looks at files. Both end in Make,
 * which builds a clip from notes shaped by Shape or from one of the two music themes.
 */
#include "game/audio/XSynthSounds.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

using eng::SoundSynth;
using eng::SynthNote;
using eng::SynthWave;

// Sets the wave, length, loudness and envelope; the pitch fields and vibrato keep their defaults
// until the caller sets them.
SynthNote Shape(SynthWave wave, float duration, float volume, float attack, float decay, float release) {
    SynthNote n;
    n.wave = wave;
    n.duration = duration;
    n.volume = volume;
    n.attack = attack;
    n.decay = decay;
    n.release = release;
    return n;
}

// Room music: a calm pentatonic tune in C over a soft bass, 16 beats at 100 bpm.
SoundSynth SchoolTheme() {
    // 60 / 100 gives 0.6 s per beat, so the 16 beats last 9.6 s.
    const float beat = 0.6f;
    SoundSynth s(16 * beat, 22050, true);
    SynthNote lead = Shape(SynthWave::Triangle, beat * 0.8f, 0.22f, 0.02f, 0.9f, 0.15f);
    lead.vibrato = 0.08f;
    // The list has 16 entries, one per beat; the -1 entries hold their place in the timing, so
    // removing one would shift the notes after it.
    s.Line(0.0f, beat, {72, 74, 76, 79, 76, 74, 72, -1, 69, 72, 74, 76, 74, 72, 67, -1}, lead);
    SynthNote bass = Shape(SynthWave::Sine, beat * 3.6f, 0.2f, 0.05f, 2.0f, 0.3f);
    // Four entries of four beats each fill the same 16 beats as the lead; the pad below does
    // likewise.
    s.Line(0.0f, beat * 4.0f, {48, 45, 41, 43}, bass);
    SynthNote pad = Shape(SynthWave::Sine, beat * 3.5f, 0.06f, 0.4f, 0.0f, 0.4f);
    s.Line(0.0f, beat * 4.0f, {64, 60, 57, 59}, pad);
    return s;
}

// Education boost: brighter and quicker, 16 steps at 140 bpm eighth notes, still quiet.
SoundSynth BoostTheme() {
    // Half a beat at 140 bpm, about 0.214 s, so the 32 steps last about 6.86 s.
    const float step = 60.0f / 140.0f / 2.0f;
    SoundSynth s(32 * step, 22050, true);
    SynthNote lead = Shape(SynthWave::Square, step * 0.7f, 0.12f, 0.005f, 0.25f, 0.05f);
    s.Line(0.0f, step, {79, 76, 72, 76, 79, 84, 81, 79, 77, 74, 71, 74, 77, 79, 76, 72,
                        79, 76, 72, 76, 79, 84, 86, 84, 81, 79, 77, 74, 76, 72, 74, -1},
           lead);
    SynthNote bass = Shape(SynthWave::Triangle, step * 1.6f, 0.22f, 0.01f, 0.5f, 0.08f);
    // 16 entries of two steps each match the 32 entries of the lead, so both lines end together.
    s.Line(0.0f, step * 2.0f, {48, 55, 48, 55, 43, 50, 43, 50, 48, 55, 48, 55, 43, 50, 47, 50}, bass);
    return s;
}

} // namespace

// Both ends of the range are included, in ascending order.
std::vector<int> XSynthSounds::Ids() {
    std::vector<int> ids;
    for (int id = FIRST_ID; id <= LAST_ID; ++id) ids.push_back(id);
    return ids;
}

// Gives the sound id in a resource name, or 0 when the name is not one of these sounds.
// "sounds/28006.wav" and "sounds/28006" both yield 28006, while "sounds/click" yields 0.
int XSynthSounds::IdOfResourceName(const std::string& name) {
    static const std::string PREFIX = "sounds/";
    if (name.compare(0, PREFIX.size(), PREFIX) != 0) return 0;
    std::string rest = name.substr(PREFIX.size());
    if (rest.size() > 4 && rest.compare(rest.size() - 4, 4, ".wav") == 0) rest.resize(rest.size() - 4);
    // Exactly five digits are required before stoi, which therefore can neither throw nor
    // overflow.
    if (rest.size() != 5 || rest.find_first_not_of("0123456789") != std::string::npos) return 0;
    int id = std::stoi(rest);
    return id >= FIRST_ID && id <= LAST_ID ? id : 0;
}

std::shared_ptr<eng::AudioClip> XSynthSounds::FromResourceName(const std::string& name) {
    int id = IdOfResourceName(name);
    return id ? Make(id) : nullptr;
}

// The folder comes from the sounds.dir setting, with MS_SOUND_DIR as its default.
std::string XSynthSounds::BuiltFolder() { return eng::Settings::GetString("sounds.dir", MS_SOUND_DIR); }

void XSynthSounds::Install(const std::string& folder) {
    // The folder is captured by copy because the fallback is used after Install has returned.
    eng::AudioClip::SetResourceFallback([folder](const std::string& name) -> std::shared_ptr<eng::AudioClip> {
        int id = IdOfResourceName(name);
        if (!id) return nullptr;
        std::error_code ec;
        auto file = std::filesystem::path(folder) / (std::to_string(id) + ".wav");
        // The error_code form reports a missing or unreadable path as false instead of throwing,
        // so the lookup goes on to synthesis.
        if (std::filesystem::is_regular_file(file, ec)) {
            // A file that exists but does not load also falls through to synthesis.
            if (auto clip = eng::AudioClip::LoadFile(file.string())) return clip;
        }
        eng::Log::Debug("sound {}: no built file in {}, synthesising it", id, folder);
        return Make(id);
    });
}

VLAudioManager::ClipProvider XSynthSounds::Provider() {
    // The cache belongs to the returned function and is shared by its copies, so an id is
    // synthesised once for all of them. Another call to Provider starts with an empty cache.
    auto cache = std::make_shared<std::unordered_map<int, std::shared_ptr<eng::AudioClip>>>();
    return [cache](int id) -> std::shared_ptr<eng::AudioClip> {
        auto it = cache->find(id);
        if (it != cache->end()) return it->second;
        auto clip = Make(id);
        // Unknown ids are not stored; they simply get null again on the next request.
        if (clip) (*cache)[id] = clip;
        return clip;
    };
}

// Builds a new clip on every call, named after the id in decimal, and returns null for an id
// without a case. Repeated use is meant to go through a cache such as the one in Provider.
std::shared_ptr<eng::AudioClip> XSynthSounds::Make(int assetID) {
    const std::string name = std::to_string(assetID);
    switch (assetID) {
    case 28001:
        return SchoolTheme().ToClip(name, 0.35f);
    case 28002: { // a soft pop
        SoundSynth s(0.18f);
        SynthNote n = Shape(SynthWave::Sine, 0.08f, 0.6f, 0.003f, 0.05f, 0.08f);
        // The end frequency lies above the start, so the pitch slides upward; the thud and the
        // click set it lower and fall.
        n.freq = 520.0f;
        n.freqEnd = 880.0f;
        s.Add(n);
        return s.ToClip(name, 0.5f);
    }
    case 28003: { // a bell ding
        SoundSynth s(0.7f);
        SynthNote n = Shape(SynthWave::Sine, 0.5f, 0.5f, 0.002f, 0.25f, 0.15f);
        s.Line(0.0f, 0.0f, {88}, n);
        // The same shape is reused at a lower volume for a second, higher note that starts
        // together with the first.
        n.volume = 0.15f;
        s.Line(0.0f, 0.0f, {100}, n);
        return s.ToClip(name, 0.5f);
    }
    case 28004: { // a card turns up: airy sweep and a rising sparkle
        SoundSynth s(0.6f);
        SynthNote air = Shape(SynthWave::Noise, 0.2f, 0.15f, 0.08f, 0.0f, 0.12f);
        s.Add(air);
        SynthNote spark = Shape(SynthWave::Triangle, 0.09f, 0.35f, 0.003f, 0.12f, 0.1f);
        // The notes start at 0.12, 0.19, 0.26 and 0.33 s, so the first comes in while the 0.2 s
        // sweep is still sounding.
        s.Line(0.12f, 0.07f, {79, 83, 86, 91}, spark);
        return s.ToClip(name, 0.55f);
    }
    case 28005: { // a soft landing thud
        SoundSynth s(0.25f);
        SynthNote n = Shape(SynthWave::Sine, 0.12f, 0.7f, 0.002f, 0.06f, 0.1f);
        n.freq = 180.0f;
        n.freqEnd = 90.0f;
        s.Add(n);
        return s.ToClip(name, 0.5f);
    }
    case 28006: { // button click: short, round
        SoundSynth s(0.09f);
        SynthNote n = Shape(SynthWave::Sine, 0.03f, 0.6f, 0.001f, 0.02f, 0.04f);
        n.freq = 1400.0f;
        n.freqEnd = 900.0f;
        s.Add(n);
        return s.ToClip(name, 0.45f);
    }
    case 28007: { // a monster is tapped: a springy boing
        SoundSynth s(0.3f);
        SynthNote n = Shape(SynthWave::Triangle, 0.18f, 0.6f, 0.002f, 0.12f, 0.1f);
        n.freq = 260.0f;
        n.freqEnd = 620.0f;
        n.vibrato = 0.6f;
        s.Add(n);
        return s.ToClip(name, 0.5f);
    }
    case 28008: { // a two-note chime
        SoundSynth s(0.55f);
        SynthNote n = Shape(SynthWave::Sine, 0.2f, 0.45f, 0.003f, 0.2f, 0.15f);
        // Starting 0.12 s apart with a length of 0.2 s, the two notes overlap.
        s.Line(0.0f, 0.12f, {84, 91}, n);
        return s.ToClip(name, 0.5f);
    }
    case 28009: { // research success: a bright major arpeggio
        SoundSynth s(1.1f);
        SynthNote n = Shape(SynthWave::Triangle, 0.25f, 0.4f, 0.004f, 0.35f, 0.25f);
        s.Line(0.0f, 0.1f, {72, 76, 79, 84}, n);
        SynthNote shine = Shape(SynthWave::Sine, 0.45f, 0.2f, 0.01f, 0.4f, 0.3f);
        // The last arpeggio note starts at 0.3 s, so this one enters a further step later, on top
        // of it.
        s.Line(0.4f, 0.0f, {88}, shine);
        return s.ToClip(name, 0.55f);
    }
    case 28010: { // research failure: two gentle falling notes
        SoundSynth s(0.75f);
        SynthNote n = Shape(SynthWave::Triangle, 0.22f, 0.4f, 0.01f, 0.3f, 0.2f);
        // The spacing equals the note length, so the second note begins as the first one's 0.22 s
        // are up.
        s.Line(0.0f, 0.22f, {67, 63}, n);
        return s.ToClip(name, 0.5f);
    }
    case 28011: { // a quick double blip
        SoundSynth s(0.22f);
        SynthNote n = Shape(SynthWave::Sine, 0.04f, 0.5f, 0.002f, 0.04f, 0.04f);
        s.Line(0.0f, 0.08f, {81, 88}, n);
        return s.ToClip(name, 0.45f);
    }
    case 28012: { // gold collected: a coin's ka-ching
        SoundSynth s(0.5f);
        SynthNote n = Shape(SynthWave::Square, 0.07f, 0.35f, 0.001f, 0.12f, 0.2f);
        s.Line(0.0f, 0.07f, {83, 88}, n);
        SynthNote ring = Shape(SynthWave::Sine, 0.2f, 0.2f, 0.002f, 0.15f, 0.15f);
        // Starts at 0.07 s, together with the second of the two square notes.
        s.Line(0.07f, 0.0f, {100}, ring);
        return s.ToClip(name, 0.5f);
    }
    case 28013:
        return BoostTheme().ToClip(name, 0.32f);
    default:
        return nullptr;
    }
}
