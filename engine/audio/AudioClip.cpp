/*
 * Turns WAV bytes into 16-bit samples and back. LoadResource resolves a name to a path, LoadFile
 * reads the bytes and FromWav parses them; a fallback can supply the clip when no file is found.
 * Samples are held interleaved, so anything that counts time divides by the channel count. The
 * backend's converted copy hangs on the clip through an untyped pointer and a release function
 * that frees it.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

// The top byte is widened to unsigned before the shift, since a value of 128 or more would not fit
// a signed int. Bytes 44 AC 00 00 (hex) give 44100.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Byte by byte: GCC 12 at -O3 mistakes an initializer-list insert into reserved space for an overflow.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

// Replacing non-positive values keeps both divisors in Length above zero.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : m_Name(std::move(name)), m_Samples(std::move(samples)), m_Rate(sampleRate > 0 ? sampleRate : 22050),
      m_Channels(channels > 0 ? channels : 1) {}

AudioClip::~AudioClip() {
    if (m_BackendData && m_Release) m_Release(m_BackendData);
}

// Const because a backend stores its copy in clips it sees as const. The previous copy is released
// first, so passing the pointer already held would leave it dangling.
void AudioClip::SetBackendData(void* data, std::function<void(void*)> release) const {
    if (m_BackendData && m_Release) m_Release(m_BackendData);
    m_BackendData = data;
    m_Release = std::move(release);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples, int sampleRate,
                                              int channels) {
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}

float AudioClip::Length() const {
    // The integer division counts whole frames, one sample per channel: 44100 stereo samples are
    // 22050 frames, which last 1 s at 22050 Hz.
    return static_cast<float>(m_Samples.size() / static_cast<size_t>(m_Channels)) / static_cast<float>(m_Rate);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& b) {
    auto fail = [&](const char* why) -> std::shared_ptr<AudioClip> {
        return FailSoft(nullptr, "{}: not a usable WAV file ({})", name, why);
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("no RIFF/WAVE header");
    int channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Chunks may come in any order and unknown ones are skipped, so samples are converted only
    // after the loop, when the format is known. If a chunk type repeats, the last one wins.
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        size_t size = Le32(chunk + 4);
        size_t body = pos + 8;
        // Written as a subtraction because body never exceeds b.size() here, so it cannot wrap,
        // while adding a huge declared size might.
        if (size > b.size() - body) size = b.size() - body; // a truncated last chunk keeps what is there
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail("short fmt chunk");
            if (Le16(b.data() + body) != 1) return fail("not PCM");
            channels = Le16(b.data() + body + 2);
            rate = static_cast<int>(Le32(b.data() + body + 4));
            bits = Le16(b.data() + body + 14);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = b.data() + body;
            dataSize = size;
        }
        // RIFF pads odd chunks to an even length: a 5-byte chunk whose body starts at 44 puts the
        // next header at 50. Stepping past the end just ends the loop.
        pos = body + size + (size & 1);
    }
    // Also catches a file without a fmt chunk, where channels is still 0, and a rate too large for
    // int, which turned negative in the cast.
    if (channels < 1 || channels > 2 || rate <= 0) return fail("bad format");
    if (!data) return fail("no data chunk");
    std::vector<int16_t> samples;
    if (bits == 16) {
        // An odd trailing byte, as a truncated file may have, is dropped by the division.
        samples.resize(dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Le16(data + 2 * i));
    } else if (bits == 8) {
        samples.resize(dataSize);
        // 8-bit WAV samples are unsigned with silence at 128, so they are centred and then scaled:
        // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        for (size_t i = 0; i < dataSize; ++i) samples[i] = static_cast<int16_t>((data[i] - 128) << 8);
    } else {
        return fail("only 8 and 16 bit samples");
    }
    return FromPcm(std::move(name), std::move(samples), rate, channels);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FailSoft(nullptr, "{}: cannot open sound file", path);
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(path, bytes);
}

namespace {
AudioClip::Fallback& ResourceFallback() {
    // A function-local static is built on first use, so a fallback can be set even during static
    // initialisation elsewhere.
    static AudioClip::Fallback fallback;
    return fallback;
}
} // namespace

void AudioClip::SetResourceFallback(Fallback fallback) { ResourceFallback() = std::move(fallback); }

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& name) {
    std::string path = Resources::Find(name);
    if (path.empty()) path = Resources::Find(name + ".wav");
    if (path.empty() && ResourceFallback()) {
        // The fallback gets the name as requested, without ".wav". If it returns null, the lookup
        // ends in the error below.
        if (auto clip = ResourceFallback()(name)) return clip;
    }
    if (path.empty()) {
        return FailSoft(nullptr, "{}: no such sound resource", name);
    }
    return LoadFile(path);
}

std::vector<uint8_t> AudioClip::ToWav() const {
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(m_Samples.size() * 2);
    // 44 header bytes are 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data chunk's
    // header.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 and not 44: one second of mono
    // at 22050 Hz has 44100 data bytes and stores 44136.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(m_Channels));
    Put32(out, static_cast<uint32_t>(m_Rate));
    // Bytes per second, then bytes per frame: stereo at 22050 Hz gives 88200 and 4.
    Put32(out, static_cast<uint32_t>(m_Rate * m_Channels * 2));
    Put16(out, static_cast<uint16_t>(m_Channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : m_Samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace eng
