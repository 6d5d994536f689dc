/*
 * Plays clips on mixer channels and identifies each sound by a voice id. Channels are reused once
 * a sound ends, so m_Owner (voice per channel) and m_Channel (channel per voice) are kept
 * together, and ChannelOf accepts a voice only while both agree. Play fills the two, Stop clears
 * them, and an unknown or replaced voice is ignored by the rest.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (auto* c = static_cast<Mix_Chunk*>(clip.BackendData())) return c;
    std::vector<uint8_t> wav = clip.ToWav();
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes the mixer close rw, on failure too. The chunk holds its own converted samples,
    // so wav may be freed on return.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        // Nothing is stored in the clip on failure, so its next Play converts and logs again.
        return FailSoft(nullptr, "{}: the sound device refused the clip ({})", clip.Name(), Mix_GetError());
    }
    clip.SetBackendData(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
    return chunk;
}
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio subsystem ({}); sound is off", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("no sound device ({}); sound is off", Mix_GetError());
        // Undoes the init above, since no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Halted here because the clips in m_Playing are released only after this body.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::ChannelOf(int voice) const {
    auto it = m_Channel.find(voice);
    if (it == m_Channel.end()) return -1;
    return m_Owner[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkOf(*clip);
    if (!chunk) return 0;
    // Channel -1 takes a free one; a loop count of -1 repeats without end, 0 plays once.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= CHANNELS) {
        if (!m_WarnedFull) Log::Warn("all {} sound channels busy; a sound was dropped", CHANNELS);
        m_WarnedFull = true;
        return 0;
    }
    int id = NextVoiceId();
    // The channel's last sound may have ended without Stop; its voice is dropped so m_Channel
    // holds no more entries than there are channels.
    if (int old = m_Owner[static_cast<size_t>(ch)]) m_Channel.erase(old);
    m_Owner[static_cast<size_t>(ch)] = id;
    m_Channel[id] = ch;
    m_Playing[static_cast<size_t>(ch)] = clip;
    m_Paused[static_cast<size_t>(ch)] = false;
    // Set on every play because a channel keeps its previous volume. Rounds to nearest: 0.3 * 128
    // + 0.5 = 38.9, cut to 38.
    Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    return id;
}

void MixerAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    // Must follow the lookup, which reads this same map.
    m_Channel.erase(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    m_Owner[static_cast<size_t>(ch)] = 0;
    m_Playing[static_cast<size_t>(ch)].reset();
    m_Paused[static_cast<size_t>(ch)] = false;
}

void MixerAudioBackend::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Pause(ch);
        m_Paused[static_cast<size_t>(ch)] = true;
    }
}

void MixerAudioBackend::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Resume(ch);
        m_Paused[static_cast<size_t>(ch)] = false;
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool MixerAudioBackend::IsPlaying(int voice) {
    int ch = ChannelOf(voice);
    // Our own flag: the mixer records a pause as its tick count, which reads as "not paused"
    // in the first millisecond after the audio subsystem starts.
    return ch >= 0 && Mix_Playing(ch) && !m_Paused[static_cast<size_t>(ch)];
}

int MixerAudioBackend::ActiveVoices() { return Mix_Playing(-1); }

} // namespace eng
