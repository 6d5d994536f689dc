/*
 * Pins down the cipher format used for saves: the block cipher on words, the byte layout around
 * it, the treatment of keys, and the Base64 form. Fixed vectors and sizes guard compatibility with
 * existing data, and round trips check that both directions agree. Other tests feed in wrong keys,
 * damaged data and random bytes, where decryption has to return an empty optional or different
 * content and must not throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/save/VLEncrypt.h"

namespace {
// Exactly 16 characters, the full key size, so it is neither padded nor cut.
const std::string KEY = "ReQuilbra-804263";
}

TEST(VLEncryptTest, PublishedBlockVectorWithZeroKey) {
    // The corrected block TEA's own vector: two zero words under the all-zero key.
    const uint32_t k[4] = {0, 0, 0, 0};
    std::vector<uint32_t> v = {0, 0};
    VLEncrypt::EncryptWords(v, k);
    EXPECT_EQ(v[0], 0x053704abu);
    EXPECT_EQ(v[1], 0x575d8c80u);
    VLEncrypt::DecryptWords(v, k);
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 0}));
}

TEST(VLEncryptTest, LengthWordLayoutAndSizes) {
    struct Case {
        size_t length;
        size_t expected;
    };
    // The text is rounded up to whole 4-byte words and one length word is added. Five characters
    // take 8 + 4 = 12 bytes, while four take only 4 + 4 = 8.
    for (Case c : {Case{1, 8}, Case{4, 8}, Case{5, 12}, Case{8, 12}, Case{9, 16}}) {
        std::string text(c.length, 'a');
        auto enc = VLEncrypt::Encrypt(text, KEY);
        ASSERT_EQ(enc.size(), c.expected) << c.length;
        // Undo the block cipher by hand: the plain words are the text, zero-padded, then L.
        std::vector<uint32_t> v(enc.size() / 4);
        // Words are little-endian: byte 5 goes to word 1, shifted left by 8.
        for (size_t i = 0; i < enc.size(); ++i) v[i / 4] |= uint32_t(enc[i]) << (8 * (i % 4));
        uint32_t k[4];
        // The key uses the same byte order. The cast to uint8_t keeps a negative char from
        // spreading its sign over the upper bits.
        for (int w = 0; w < 4; ++w)
            k[w] = uint32_t(uint8_t(KEY[4 * w])) | uint32_t(uint8_t(KEY[4 * w + 1])) << 8 |
                   uint32_t(uint8_t(KEY[4 * w + 2])) << 16 | uint32_t(uint8_t(KEY[4 * w + 3])) << 24;
        VLEncrypt::DecryptWords(v, k);
        EXPECT_EQ(v.back(), c.length);
        EXPECT_EQ(v[0] & 0xFF, uint32_t('a'));
        // A multiple of four has no padding, and a shift by 0 would test the text itself. For
        // length 5 the last text word holds one character, so shifting by 8 leaves the three
        // padding bytes.
        if (c.length % 4) {
            EXPECT_EQ(v[v.size() - 2] >> (8 * (c.length % 4)), 0u) << "padding is zero bytes";
        }
        EXPECT_EQ(VLEncrypt::DecryptToString(enc, KEY), text);
    }
}

TEST(VLEncryptTest, EmptyDataStaysEmpty) {
    EXPECT_TRUE(VLEncrypt::Encrypt("", KEY).empty());
    auto dec = VLEncrypt::Decrypt(VLEncrypt::Bytes{}, KEY);
    // An engaged optional with nothing in it means success, unlike the empty optional that reports
    // a failure.
    ASSERT_TRUE(dec.has_value());
    EXPECT_TRUE(dec->empty());
}

TEST(VLEncryptTest, ShortKeysArePaddedAndLongKeysCut) {
    const std::string text = "{\"gold\":12345}";
    std::string ten = "0123456789";
    // Built by count, since a string literal would end at its first zero byte.
    std::string tenPadded = ten + std::string(6, '\0');
    std::string twenty = "0123456789abcdefWXYZ";
    EXPECT_EQ(VLEncrypt::Encrypt(text, ten), VLEncrypt::Encrypt(text, tenPadded));
    EXPECT_EQ(VLEncrypt::Encrypt(text, twenty), VLEncrypt::Encrypt(text, twenty.substr(0, 16)));
    EXPECT_NE(VLEncrypt::Encrypt(text, ten), VLEncrypt::Encrypt(text, twenty));
}

TEST(VLEncryptTest, NonAsciiRoundTrip) {
    const std::string text = "{\"uuid\":\"设备-42\",\"名字\":\"怪兽学校 🎓\"}";
    auto enc = VLEncrypt::Encrypt(text, KEY);
    EXPECT_EQ(VLEncrypt::DecryptToString(enc, KEY), text);
    EXPECT_EQ(VLEncrypt::DecryptBase64StringToString(VLEncrypt::EncryptToBase64String(text, KEY), KEY), text);
}

TEST(VLEncryptTest, WrongKeyGivesNothingOrOtherBytes) {
    const std::string text = "{\"gold\":1,\"prestige\":2,\"schoolLevel\":3}";
    auto enc = VLEncrypt::Encrypt(text, KEY);
    int nothing = 0;
    for (int i = 0; i < 20; ++i) {
        // A wrong key can pass the length check by chance, so a result is allowed as long as it
        // isn't the text. Keys and text are fixed, which makes the number of refusals repeatable.
        auto dec = VLEncrypt::DecryptToString(enc, "wrong-key-" + std::to_string(i));
        if (!dec) {
            ++nothing;
            continue;
        }
        EXPECT_NE(*dec, text);
    }
    // The length word is checked to within 4 bytes of the size, so nearly every wrong key fails it.
    EXPECT_GE(nothing, 18);
}

TEST(VLEncryptTest, CutOrAlteredCipherTextIsRefused) {
    auto enc = VLEncrypt::Encrypt(std::string(40, 'x'), KEY);
    auto cut = enc;
    // Forty characters give 44 bytes, and 40 remain. That is still whole words, so the size alone
    // doesn't give the cut away.
    cut.resize(cut.size() - 4);
    EXPECT_FALSE(VLEncrypt::Decrypt(cut, KEY).has_value());
    auto flipped = enc;
    flipped.back() ^= 0x01;
    auto dec = VLEncrypt::DecryptToString(flipped, KEY);
    // The format has no checksum beyond the length word, so a flipped bit may be refused or may
    // decrypt to something else.
    EXPECT_TRUE(!dec || *dec != std::string(40, 'x'));
}

TEST(VLEncryptTest, RandomBytesNeverBreakDecryption) {
    // The fixed seed makes a failing round repeatable.
    eng::Random random(2024);
    for (int i = 0; i < 3000; ++i) {
        VLEncrypt::Bytes data(static_cast<size_t>(random.Range(0, 80)));
        for (auto& b : data) b = static_cast<uint8_t>(random.NextUInt());
        // Covers empty, short and overlong keys; the data above likewise comes in sizes that
        // aren't whole words.
        VLEncrypt::Bytes key(static_cast<size_t>(random.Range(0, 24)));
        for (auto& b : key) b = static_cast<uint8_t>(random.NextUInt());
        auto plain = VLEncrypt::Decrypt(data, key);
        if (plain) {
            EXPECT_LE(plain->size(), data.size());
        }
        std::string text(data.begin(), data.end());
        (void)VLEncrypt::DecryptBase64StringToString(text, key);
    }
}

TEST(VLEncryptTest, Base64IsStandard) {
    struct Case {
        const char* plain;
        const char* b64;
    };
    // One, two and three leftover bytes need two, one and no padding signs.
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
                   Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(VLEncrypt::ToBase64(VLEncrypt::ToBytes(c.plain)), c.b64);
        auto back = VLEncrypt::FromBase64(c.b64);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(VLEncrypt::ToString(*back), c.plain);
    }
    EXPECT_FALSE(VLEncrypt::FromBase64("Zm9v!").has_value());
}
