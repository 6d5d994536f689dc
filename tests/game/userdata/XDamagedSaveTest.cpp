// Thousands of damaged variants of each save record (bit flips and cuts of the file, members of
// the wrong type, out-of-range values, missing members, another record's text), each loaded the
// way the game loads it. Whatever the damage: no crash (the sanitizer builds run this too), a
// record that loads passes every check, a damaged record that does not pass never loads and
// never replaces the last good copy.
#include "UserDataFixture.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XSaveRecovery.h"
#include "game/userdata/XSaveValidator.h"
#include "support/ShippedTables.h"

namespace {
using nlohmann::json;
// The kind of damage is the variant number modulo 6, so 600 variants give 100 of each kind.
constexpr int VARIANTS_PER_RECORD = 600;

// The real disk without the syncs: thousands of loads must not wait for the device.
class NoSyncDisk : public VLFileSystem {
public:
    int ReadAll(const std::string& p, std::vector<uint8_t>& out) override { return Real().ReadAll(p, out); }
    // Follows the interface's convention: 0 for success, otherwise an errno value. A short write
    // counts as an I/O error.
    int WriteAndSync(const std::string& p, const std::vector<uint8_t>& bytes) override {
        std::FILE* f = std::fopen(p.c_str(), "wb");
        if (!f) return errno;
        // An empty vector may have a null data pointer, so fwrite is skipped and the file is just
        // left empty.
        size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return n == bytes.size() ? 0 : EIO;
    }
    int Rename(const std::string& a, const std::string& b) override { return Real().Rename(a, b); }
    int SyncDir(const std::string&) override { return 0; }
    int Remove(const std::string& p) override { return Real().Remove(p); }
    bool Exists(const std::string& p) override { return Real().Exists(p); }
    std::vector<std::string> List(const std::string& d) override { return Real().List(d); }

private:
    static VLFileSystem& Real() { return VLFileSystem::Posix(); }
};

// The yardstick the loader is measured against: the text must parse into the record, and only then
// are the parsed record and its text checked against the current time.
template <typename T> bool Valid(const std::string& text) {
    T record;
    std::string error;
    return XUserDataJson::FromText(text, record, error) &&
           XSaveValidator::CheckText(text, record, XUserDataHooks::Now(), error);
}
} // namespace

class XDamagedSaveTest : public UserDataFixture {
protected:
    // Three rounds are needed. The first creates and saves changed records, the second loads them
    // so that backups appear, and the last leaves no data manager running, so only m_Store works
    // on the files. Clean resets the singletons, so the tables are loaded again each time and
    // every change must be flushed before it.
    void SetUp() override {
        UserDataFixture::SetUp();
        ASSERT_TRUE(LoadShippedTables());
        StartData();
        XMainDataMgr::MainUD()->CalculateGold(4321);
        XMainDataMgr::SP()->UnLockTeacher(20001);
        XMainDataMgr::SP()->UnLockMonster(10001);
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        Clean();
        ASSERT_TRUE(LoadShippedTables());
        StartData(); // a good load: every record has its backup
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        Clean();
        ASSERT_TRUE(LoadShippedTables());
        m_Store.Init(m_Dir.Str(), XSaveSettings::Key());
        m_Store.SetFileSystem(&m_Disk);
    }

    // Encrypting with the store's own key lets damaged text decrypt normally, so it tests the
    // parser and the checks rather than stopping at decryption.
    std::vector<uint8_t> Cipher(const std::string& text) const {
        return VLEncrypt::Encrypt(VLEncrypt::ToBytes(text), XSaveSettings::Key());
    }

    // One damaged variant of the file's bytes; kind cycles through the kinds of damage.
    std::vector<uint8_t> Damage(const std::vector<uint8_t>& good, const json& goodJson, const std::string& other,
                                int kind) {
        switch (kind) {
        case 0: { // bit flips in the file
            auto b = good;
            // The upper end of Range is exclusive, as the indexing here requires, so one to three
            // bits flip. Two flips can hit the same bit and cancel out, which is why Hammer works
            // out validity instead of assuming damage.
            for (int i = m_Random.Range(1, 4); i > 0; --i)
                b[static_cast<size_t>(m_Random.Range(0, static_cast<int32_t>(b.size())))] ^=
                    static_cast<uint8_t>(1u << m_Random.Range(0, 8));
            return b;
        }
        case 1: { // cut short
            auto b = good;
            // The new length is between 0 and size - 1, so at least one byte is lost and the file
            // may end up empty.
            b.resize(static_cast<size_t>(m_Random.Range(0, static_cast<int32_t>(b.size()))));
            return b;
        }
        case 5: // another record's text under this name
            return Cipher(other);
        default:
            break;
        }
        // Flattening lists every leaf under its JSON pointer, so {"a":{"b":1}} gives "/a/b" and
        // nested members can be picked as well as top-level ones.
        json flat = goodJson.flatten();
        auto it = flat.begin();
        std::advance(it, m_Random.Range(0, static_cast<int32_t>(flat.size())));
        json changed = goodJson;
        const json::json_pointer at(it.key());
        if (kind == 2) { // a member of another type
            // A replacement can happen to suit the member, such as true for a boolean, so this
            // kind does not always produce a bad record.
            const json replacements[] = {"text", json::array({1}), json::object({{"a", 1}}), true, 1.5, nullptr};
            changed[at] = replacements[m_Random.Range(0, 6)];
        } else if (kind == 3) { // a value out of range
            const json values[] = {-1,
                                   -1000000,
                                   std::numeric_limits<int64_t>::max(),
                                   315506880000LL,
                                   std::numeric_limits<int64_t>::min(),
                                   424242};
            changed[at] = values[m_Random.Range(0, 6)];
        } else if (!at.empty()) { // a member missing
            // The root has no parent to be removed from, hence the check above. For "/a/2" the
            // parent is "/a" and the last token "2" is a key in an object but has to become a
            // number for an array, where later elements move up.
            json& parent = changed[at.parent_pointer()];
            if (parent.is_object())
                parent.erase(at.back());
            else if (parent.is_array())
                parent.erase(static_cast<size_t>(std::stoul(at.back())));
        }
        return Cipher(changed.dump());
    }

    // Compares the loader with Valid for every variant: what passes must load, and what fails must
    // give way to the backup. The good bytes, text and record are read before the first variant
    // overwrites the file.
    template <typename T> void Hammer(const std::string& file, const std::string& otherFile) {
        const auto good = m_Dir.ReadBytes(file);
        const auto goodBackup = m_Dir.ReadBytes(file + ".bak");
        const std::string goodText = Plain(file);
        ASSERT_TRUE(Valid<T>(goodText)) << file;
        const json goodJson = json::parse(goodText);
        T goodRecord;
        std::string error;
        ASSERT_TRUE(XUserDataJson::FromText(goodText, goodRecord, error));
        const std::string other = Plain(otherFile);

        int loaded = 0, refused = 0;
        for (int i = 0; i < VARIANTS_PER_RECORD; ++i) {
            const int kind = i % 6;
            const auto damaged = Damage(good, goodJson, other, kind);
            m_Dir.WriteBytes(file, damaged);
            // The backup is put back every round, because loading a variant that passes may have
            // replaced it.
            m_Dir.WriteBytes(file + ".bak", goodBackup);
            auto plain = VLEncrypt::DecryptToString(damaged, XSaveSettings::Key());
            // Decided without the recovery code, and false when the bytes do not even decrypt.
            const bool damagedIsValid = plain && Valid<T>(*plain);

            std::shared_ptr<T> out;
            auto outcome = XSaveRecovery::Load(m_Store, file, out);
            const std::string what = file + " variant " + std::to_string(i) + " (kind " + std::to_string(kind) + ")";
            if (outcome == XSaveRecovery::Outcome::Loaded) {
                ++loaded;
                EXPECT_TRUE(damagedIsValid) << what << " loaded although it fails its checks";
                ASSERT_TRUE(out);
                // Writing the record out and checking it again covers what is in memory, not only
                // the text it came from.
                EXPECT_TRUE(Valid<T>(XUserDataJson::ToText(*out))) << what;
            } else {
                ++refused;
                EXPECT_FALSE(damagedIsValid) << what << " passes its checks but was refused";
                EXPECT_EQ(outcome, XSaveRecovery::Outcome::RestoredFromBackup) << what;
                ASSERT_TRUE(out);
                EXPECT_TRUE(*out == goodRecord) << what << ": the last good copy is what loads";
            }
            const auto backup = m_Dir.ReadBytes(file + ".bak");
            // Only a failing variant must leave the backup byte for byte as it was; a passing one
            // may become the new backup, which still has to be valid below.
            if (!damagedIsValid) {
                EXPECT_EQ(backup, goodBackup) << what << ": the backup was replaced";
            }
            auto backupText = VLEncrypt::DecryptToString(backup, XSaveSettings::Key());
            EXPECT_TRUE(backupText && Valid<T>(*backupText)) << what << ": the backup holds a bad record";
            // Stops at the first bad variant, so one fault does not repeat through hundreds of
            // rounds.
            if (HasFailure()) return;
            // Files set aside under this name would otherwise pile up over 600 loads.
            for (const auto& n : m_Dir.Names())
                if (n.find(".corrupt-") != std::string::npos) std::remove(m_Dir.File(n).c_str());
        }
        // More than 300 refusals and at least one load show that both branches above were really
        // exercised.
        EXPECT_GT(refused, VARIANTS_PER_RECORD / 2) << file << ": most damage must be caught";
        EXPECT_GT(loaded, 0) << file << ": some damage is harmless (a flipped bit in a name, an unused member)";
    }

    VLSaveData m_Store;
    NoSyncDisk m_Disk;
    // The fixed seed gives each test the same variants on every run, so a variant number in a
    // failure message can be reproduced.
    eng::Random m_Random{20261224};
};

// The second file supplies the foreign text for kind 5. Each record borrows from the next and the
// last from the first, so all four serve in both roles.
TEST_F(XDamagedSaveTest, MainRecord) { Hammer<XMainPo>("XMainData.vl", "XRoomData.vl"); }
TEST_F(XDamagedSaveTest, RoomRecord) { Hammer<XRoomPo>("XRoomData.vl", "XTaskData.vl"); }
TEST_F(XDamagedSaveTest, TaskRecord) { Hammer<XTaskPo>("XTaskData.vl", "XRDData.vl"); }
TEST_F(XDamagedSaveTest, RandomRecord) { Hammer<XRandomPo>("XRDData.vl", "XMainData.vl"); }
