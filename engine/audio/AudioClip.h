// A sound in memory: 16-bit PCM samples with their rate and channel count, read from a WAV file
// (through resources or a path) or made by a synthesiser. Clips are shared by every player that
// uses them and stay alive while one holds them; the playing backend keeps its own converted copy
// inside the clip. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples, int sampleRate,
                                              int channels = 1);
    // Parses a PCM WAV (8 or 16 bit); logs an error naming the source and returns null when it is not one.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // A resource name without extension ("sounds/28001") or with it. When no such file exists the
    // fallback, if one is set, may make the clip (sounds that are synthesised instead of shipped).
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name);
    using Fallback = std::function<std::shared_ptr<AudioClip>(const std::string& name)>;
    static void SetResourceFallback(Fallback fallback);

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_Rate; }
    int Channels() const { return m_Channels; }
    const std::vector<int16_t>& Samples() const { return m_Samples; }
    // Seconds of sound.
    float Length() const;
    std::vector<uint8_t> ToWav() const;

    // Backend storage: one converted copy per clip, freed with the clip.
    void* BackendData() const { return m_BackendData; }
    void SetBackendData(void* data, std::function<void(void*)> release) const;

private:
    std::string m_Name;
    std::vector<int16_t> m_Samples;
    int m_Rate;
    int m_Channels;
    mutable void* m_BackendData = nullptr;
    mutable std::function<void(void*)> m_Release;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace eng
