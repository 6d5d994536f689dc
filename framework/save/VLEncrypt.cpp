/*
 * Encrypts byte arrays with the XXTEA block cipher and converts them to and from Base64 text.
 * Encrypt packs the bytes into 32-bit words, appends the byte count as a last word and mixes all
 * words together; Decrypt reverses this and uses that count to cut off the padding. The Base64
 * variants wrap these two, and a failure at any stage comes back as nullopt.
 */
#include "framework/save/VLEncrypt.h"

namespace {

constexpr uint32_t DELTA = 0x9E3779B9u;

// Zero-padded or cut to 16 bytes, read as four little-endian words.
void FixKey(const VLEncrypt::Bytes& key, uint32_t k[4]) {
    uint8_t fixed[16] = {};
    for (size_t i = 0; i < 16 && i < key.size(); ++i) fixed[i] = key[i];
    for (int w = 0; w < 4; ++w) {
        k[w] = uint32_t(fixed[4 * w]) | uint32_t(fixed[4 * w + 1]) << 8 | uint32_t(fixed[4 * w + 2]) << 16 |
               uint32_t(fixed[4 * w + 3]) << 24;
    }
}

// Packs little-endian and pads the last word with zeros. The bytes 01 02 03 04 05 become
// 0x04030201 and 0x00000005, followed by 5 when the length is wanted.
std::vector<uint32_t> ToWords(const VLEncrypt::Bytes& data, bool withLength) {
    size_t n = (data.size() + 3) / 4;
    std::vector<uint32_t> v(n + (withLength ? 1 : 0), 0u);
    for (size_t i = 0; i < data.size(); ++i) v[i / 4] |= uint32_t(data[i]) << (8 * (i % 4));
    if (withLength) v[n] = static_cast<uint32_t>(data.size());
    return v;
}

// The caller must keep length within four times the word count, as nothing is checked here.
VLEncrypt::Bytes ToBytes(const std::vector<uint32_t>& v, size_t length) {
    VLEncrypt::Bytes out(length);
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(v[i / 4] >> (8 * (i % 4)));
    return out;
}

// Both directions must call this with the same sum, neighbours and index, or decryption no longer
// undoes encryption.
inline uint32_t MX(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const uint32_t k[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

const char B64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

void VLEncrypt::EncryptWords(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const size_t n = v.size();
    if (n < 2) return;
    // Short inputs get more rounds: 2 words give 32, and 53 or more give 6.
    uint32_t q = static_cast<uint32_t>(6 + 52 / n);
    uint32_t sum = 0, z = v[n - 1], y;
    while (q-- > 0) {
        sum += DELTA;
        uint32_t e = (sum >> 2) & 3;
        size_t p;
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += MX(sum, y, z, p, e, k);
        }
        y = v[0];
        // The last word wraps round to the first as its neighbour; p has left the loop as n - 1,
        // which the key choice in MX needs.
        z = v[n - 1] += MX(sum, y, z, p, e, k);
    }
}

void VLEncrypt::DecryptWords(std::vector<uint32_t>& v, const uint32_t k[4]) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t q = static_cast<uint32_t>(6 + 52 / n);
    // Starts from the sum encryption ended with, modulo 2^32, and steps back to zero, so the loop
    // runs exactly q times.
    uint32_t sum = q * DELTA, y = v[0], z;
    while (sum != 0) {
        uint32_t e = (sum >> 2) & 3;
        size_t p;
        // Words are undone in the reverse order of encryption, so each sees the neighbours it was
        // mixed with. The loop leaves p at 0 for the first word.
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= MX(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= MX(sum, y, z, p, e, k);
        sum -= DELTA;
    }
}

VLEncrypt::Bytes VLEncrypt::Encrypt(const Bytes& data, const Bytes& key) {
    if (data.empty()) return data;
    uint32_t k[4];
    FixKey(key, k);
    // The length word means even one byte gives two words, the least EncryptWords will mix. The
    // result is the size rounded up to four, plus four: 5 bytes become 12.
    auto v = ToWords(data, true);
    EncryptWords(v, k);
    return ::ToBytes(v, v.size() * 4);
}

std::optional<VLEncrypt::Bytes> VLEncrypt::Decrypt(const Bytes& data, const Bytes& key) {
    if (data.empty()) return data;
    uint32_t k[4];
    FixKey(key, k);
    auto v = ToWords(data, false);
    DecryptWords(v, k);
    // Signed 64-bit values keep the lower bound from wrapping for a single word. With three words
    // the count must lie between 5 and 8; a wrong key usually gives something far outside that.
    const int64_t w = static_cast<int64_t>(v.size());
    const int64_t m = v.back();
    // The length word must leave between 1 and 4 bytes in the last data word.
    if (m < 4 * w - 7 || m > 4 * w - 4) return std::nullopt;
    return ::ToBytes(v, static_cast<size_t>(m));
}

std::optional<std::string> VLEncrypt::DecryptToString(const Bytes& data, const Bytes& key) {
    auto plain = Decrypt(data, key);
    if (!plain) return std::nullopt;
    return ToString(*plain);
}

std::string VLEncrypt::EncryptToBase64String(const Bytes& data, const Bytes& key) {
    return ToBase64(Encrypt(data, key));
}

std::optional<VLEncrypt::Bytes> VLEncrypt::DecryptBase64String(std::string_view base64, const Bytes& key) {
    auto raw = FromBase64(base64);
    if (!raw) return std::nullopt;
    return Decrypt(*raw, key);
}

std::optional<std::string> VLEncrypt::DecryptBase64StringToString(std::string_view base64, const Bytes& key) {
    auto plain = DecryptBase64String(base64, key);
    if (!plain) return std::nullopt;
    return ToString(*plain);
}

std::string VLEncrypt::ToBase64(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t t = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out += B64[t >> 18];
        out += B64[(t >> 12) & 63];
        out += B64[(t >> 6) & 63];
        out += B64[t & 63];
    }
    // One byte left over gives two characters and two pad signs, so 0x41 becomes "QQ=="; two bytes
    // left over give three characters and one.
    if (i + 1 == bytes.size()) {
        uint32_t t = uint32_t(bytes[i]) << 16;
        out += B64[t >> 18];
        out += B64[(t >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t t = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8;
        out += B64[t >> 18];
        out += B64[(t >> 12) & 63];
        out += B64[(t >> 6) & 63];
        out += '=';
    }
    return out;
}

// Padding is optional, but any other character outside the alphabet, including a space or line
// break, refuses the whole text.
std::optional<VLEncrypt::Bytes> VLEncrypt::FromBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    Bytes out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = value(c);
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the lowest eight bits, so older bits still in acc do no harm. For
            // "QQ" the 12 bits give 0x41, and the 4 left over are dropped.
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    if (bits >= 6) return std::nullopt; // one stray character cannot encode a byte
    return out;
}
