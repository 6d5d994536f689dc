// The save cipher: XXTEA over whole byte arrays with a 16-byte key and the plain length appended
// as a last word, plus text and Base64 conveniences. Stateless; any thread may call it.
// Files written with it are read by other tools that speak the same format, so the layout is fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VLEncrypt {
public:
    using Bytes = std::vector<uint8_t>;

    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::string ToString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // Empty data comes back empty; otherwise 4 * ceil(L / 4) + 4 bytes.
    static Bytes Encrypt(const Bytes& data, const Bytes& key);
    static Bytes Encrypt(std::string_view data, std::string_view key) { return Encrypt(ToBytes(data), ToBytes(key)); }
    static std::string EncryptToBase64String(const Bytes& data, const Bytes& key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key) {
        return EncryptToBase64String(ToBytes(data), ToBytes(key));
    }

    // Nothing when the decrypted length word is out of range (wrong key, cut or altered data).
    static std::optional<Bytes> Decrypt(const Bytes& data, const Bytes& key);
    static std::optional<Bytes> Decrypt(const Bytes& data, std::string_view key) { return Decrypt(data, ToBytes(key)); }
    static std::optional<Bytes> DecryptBase64String(std::string_view base64, const Bytes& key);
    static std::optional<Bytes> DecryptBase64String(std::string_view base64, std::string_view key) {
        return DecryptBase64String(base64, ToBytes(key));
    }
    static std::optional<std::string> DecryptToString(const Bytes& data, const Bytes& key);
    static std::optional<std::string> DecryptToString(const Bytes& data, std::string_view key) {
        return DecryptToString(data, ToBytes(key));
    }
    static std::optional<std::string> DecryptBase64StringToString(std::string_view base64, const Bytes& key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view base64, std::string_view key) {
        return DecryptBase64StringToString(base64, ToBytes(key));
    }

    // Standard Base64 with padding; decoding returns nothing on characters outside the alphabet.
    static std::string ToBase64(const Bytes& bytes);
    static std::optional<Bytes> FromBase64(std::string_view text);

    // The raw block cipher on words (exposed for tests against published vectors).
    static void EncryptWords(std::vector<uint32_t>& v, const uint32_t k[4]);
    static void DecryptWords(std::vector<uint32_t>& v, const uint32_t k[4]);
};
