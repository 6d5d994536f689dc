/*
 * Implements the save command with its export, import and summary subcommands, each working on the
 * files of one data folder. Register builds the command tree and binds it to one static Parsed,
 * which Selected and Run read once the command line is parsed. Export and Summary share
 * ReadRecords, which brings each stored record into canonical form. Import checks the whole
 * document first, and only then locks the folder, copies the old files aside and writes the new
 * ones.
 */
#include "game/userdata/XSaveCli.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/config/IConfigManager.h"
#include "framework/save/VLDataFolderLock.h"
#include "framework/save/VLSaveData.h"
#include "game/config/GameSettings.h"
#include "game/config/XDBConfigManager.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XSaveValidator.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"

namespace {

using nlohmann::json;

// A late player's export is a few hundred KiB; anything far larger is not one.
constexpr size_t MAX_IMPORT_BYTES = 8u << 20;
// The export nests its records two levels down.
constexpr int MAX_IMPORT_DEPTH = XSaveValidator::MAX_DEPTH + 2;

// Reading, the import checks and the write loops all walk this list. A name added here also needs
// its own branch in Canonical, whose last line treats whatever is left as an XRandomPo.
const char* const FILES[] = {XMainUD::FILE_NAME, XRoomUD::FILE_NAME, XTaskDataMgr::FILE_NAME,
                             XRandomDataMgr::FILE_NAME};

// Each digest byte becomes two lower-case hex digits, so a byte of 10 gives "0a" and the result
// has 64 characters.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// The record of one file as canonical JSON; the file's own record type decides the layout.
// With check, the record must also pass the checks of a load.
bool Canonical(const std::string& fileName, const json& in, json& out, std::string& error, bool check = false) {
    // The generic lambda is compiled once per record type. It goes from JSON to the typed record
    // and back, and sets out only when each step succeeded; on failure error comes from the step
    // that refused.
    auto convert = [&](auto record) {
        if (!XUserDataJson::FromValue(in, record, error)) return false;
        if (check && !XSaveValidator::Check(in, record, XUserDataHooks::Now(), error)) return false;
        out = XUserDataJson::ToValue(record);
        return true;
    };
    if (fileName == XMainUD::FILE_NAME) return convert(XMainPo{});
    if (fileName == XRoomUD::FILE_NAME) return convert(XRoomPo{});
    if (fileName == XTaskDataMgr::FILE_NAME) return convert(XTaskPo{});
    return convert(XRandomPo{});
}

// UTC time as eight digits, T, six digits and Z, which is 16 characters and fits the buffer. It
// only resolves whole seconds, so Import has to make the name unique itself.
std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// The command's own store: the game's singletons are not touched.
std::unique_ptr<VLSaveData> Store(const std::string& dataDir) {
    auto store = std::make_unique<VLSaveData>();
    store->Init(dataDir, XSaveSettings::Key());
    return store;
}

// Reads at most limit bytes of a plain file; folders, devices and FIFOs are refused without
// reading (a FIFO would block, /dev/zero would never end).
bool ReadBounded(const std::string& file, size_t limit, std::string& text, std::string& error) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that the type test
    // below can refuse it. That test uses the descriptor, not the path, so it judges the very file
    // that is read.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot read the file: {}", std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
        return false;
    }
    // A file of exactly the limit passes: for an import that is 8388608 bytes, and one byte more
    // is refused.
    if (static_cast<uint64_t>(st.st_size) > limit) {
        ::close(fd);
        error = fmt::format("the file is far larger than any save export ({} bytes)", st.st_size);
        return false;
    }
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the read before it delivers data; that is no error, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before the close, which could change errno.
            error = fmt::format("cannot read the file: {}", std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (text.size() > limit) {
            ::close(fd);
            error = "the file is far larger than any save export";
            return false;
        }
    }
    ::close(fd);
    return true;
}

} // namespace

namespace {
// Goes through the whole registry even after a failure and returns true only if each table was
// found and accepted.
bool LoadTables() {
    XDBConfigManager::Init();
    bool all = true;
    for (const auto& [id, manager] : XDBConfigManager::Registry()) {
        auto text = eng::Resources::LoadText("tables/" + std::to_string(id));
        if (!text) {
            all = false;
            continue;
        }
        VLTextAsset asset("tables/" + std::to_string(id), *text);
        // Init stands left of && so that it still runs when an earlier table has failed; the other
        // way round the remaining tables would be skipped.
        all = manager()->Init(&asset) && all;
    }
    return all;
}

// The App pointers belong to the CLI::App given to Register and are valid only as long as it
// lives.
struct Parsed {
    CLI::App* exportCmd = nullptr;
    CLI::App* importCmd = nullptr;
    CLI::App* summaryCmd = nullptr;
    std::string file;
    std::string dataDir;
};
// CLI11 keeps references to file and dataDir and fills them during parsing, so they need a home
// that outlives Register.
Parsed& P() {
    static Parsed p;
    return p;
}
} // namespace

void XSaveCli::Register(CLI::App& cli) {
    auto& p = P();
    // Clears the values of an earlier registration while keeping the object's address, to which
    // the options below are bound.
    p = Parsed{};
    auto* save = cli.add_subcommand("save", "export or import the player's saves");
    save->require_subcommand(1);
    p.exportCmd = save->add_subcommand("export", "print the four save records as one JSON document");
    p.exportCmd->add_option("--data-dir", p.dataDir, "folder of the saves (default: the data.dir setting)");
    p.summaryCmd = save->add_subcommand("summary", "print gold, prestige, school level and monsters met");
    p.summaryCmd->add_option("--data-dir", p.dataDir, "folder of the saves (default: the data.dir setting)");
    p.importCmd = save->add_subcommand("import", "replace the saves by a document from 'save export'");
    p.importCmd->add_option("FILE", p.file, "the exported document")->required();
    p.importCmd->add_option("--data-dir", p.dataDir, "folder of the saves (default: the data.dir setting)");
}

// False before Register has run, as the pointers are then still null.
bool XSaveCli::Selected() {
    const auto& p = P();
    return (p.exportCmd && p.exportCmd->parsed()) || (p.importCmd && p.importCmd->parsed()) ||
           (p.summaryCmd && p.summaryCmd->parsed());
}

// Returns 0 on success, 1 when the chosen command failed and 2 when none was chosen. An absent
// --data-dir falls back to the configured folder. Only an import loads the tables, so export and
// summary work without the game's assets.
int XSaveCli::Run(std::ostream& out, std::ostream& err) {
    const auto& p = P();
    std::string dir = p.dataDir.empty() ? GameSettings::DataDir() : p.dataDir;
    if (p.exportCmd && p.exportCmd->parsed()) return Export(dir, out, err);
    if (p.importCmd && p.importCmd->parsed()) {
        // An import is checked like a load, ids against the shipped tables included.
        if (!LoadTables()) {
            err << "monsterschool: cannot import, the game's tables were not found in " << eng::Resources::Root()
                << " (give --assets-dir)\n";
            return 1;
        }
        return Import(p.file, dir, out, err);
    }
    if (p.summaryCmd && p.summaryCmd->parsed()) return Summary(dir, out, err);
    err << "monsterschool: no save command given\n";
    return 2;
}

namespace {

// The four records of a data folder as canonical JSON (null for a missing one); 1 with a message
// naming the file when one cannot be read.
int ReadRecords(const std::string& dataDir, json& records, std::ostream& err) {
    // Tested before a store is opened, so a mistyped folder gives a message instead of four
    // missing records.
    if (!std::filesystem::is_directory(dataDir)) {
        err << "monsterschool: no data folder " << dataDir << "\n";
        return 1;
    }
    auto storePtr = Store(dataDir);
    auto& store = *storePtr;
    records = json::object();
    for (const char* name : FILES) {
        auto r = store.Read(name);
        if (r.status == VLSaveData::ReadStatus::Missing) {
            records[name] = nullptr;
            continue;
        }
        // With exceptions switched off, parse returns a discarded value for bad text, which is
        // tested further down.
        json value = r.status == VLSaveData::ReadStatus::Ok ? json::parse(r.text, nullptr, false) : json();
        if (r.status == VLSaveData::ReadStatus::Failed) {
            err << "monsterschool: cannot export, the save file " << store.PathOf(name) << " " << r.reason << "\n";
            return 1;
        }
        // This string carries the verdict: it starts with the reader's reason, a parse or
        // conversion failure fills it, and anything left in it stops the command. An Ok read
        // therefore has to arrive with an empty reason.
        std::string reason = r.reason;
        json canonical;
        if (r.status == VLSaveData::ReadStatus::Ok) {
            if (value.is_discarded()) {
                reason = "the text is not valid JSON";
            } else if (!Canonical(name, value, canonical, reason)) {
                reason = "the text is not a valid record: " + reason;
            }
        }
        if (!reason.empty()) {
            err << "monsterschool: cannot export, the save file " << store.PathOf(name) << " is unreadable: " << reason
                << "\n";
            return 1;
        }
        // The canonical form is stored rather than the parsed text, because Import refuses a
        // record that differs from its canonical form.
        records[name] = canonical;
    }
    return 0;
}

} // namespace

int XSaveCli::Export(const std::string& dataDir, std::ostream& out, std::ostream& err) {
    json records;
    if (int code = ReadRecords(dataDir, records, err); code != 0) return code;
    // The checksum covers the compact dump of the records, not the indented text printed below.
    // The JSON library keeps object keys sorted, so Import gets the same text again after parsing,
    // whatever the indentation.
    json doc = {{"format", FORMAT}, {"version", VERSION}, {"records", records}, {"sha256", Sha256Hex(records.dump())}};
    out << doc.dump(2) << "\n";
    return out.good() ? 0 : 1;
}

int XSaveCli::Summary(const std::string& dataDir, std::ostream& out, std::ostream& err) {
    json records;
    if (int code = ReadRecords(dataDir, records, err); code != 0) return code;
    // ReadRecords sets an entry for each name in FILES, so these lookups find either a record or
    // null.
    const json& main = records[XMainUD::FILE_NAME];
    const json& room = records[XRoomUD::FILE_NAME];
    // A fresh folder is a normal answer, not an error, hence exit code 0. One missing record of
    // the two is enough, as the figures below need both.
    if (main.is_null() || room.is_null()) {
        out << "no game has been played in " << dataDir << " yet\n";
        return 0;
    }
    // Adds up the uncollected gold of all furniture entries: 30 on one and 12 on another give 42.
    // An entry without a gold member counts as 0.
    int64_t waiting = 0;
    if (auto it = room.find("furnitures"); it != room.end() && it->is_object())
        for (const json& furniture : *it) waiting += furniture.value("gold", int64_t{0});
    // size() counts the members of an object as well as the elements of an array, so one helper
    // serves both kinds of list; a missing key counts as 0.
    auto sizeOf = [](const json& record, const char* key) -> size_t {
        auto it = record.find(key);
        return it == record.end() ? 0 : it->size();
    };
    out << "gold: " << main.value("gold", int64_t{0}) << "\n"
        << "prestige: " << main.value("prestige", int64_t{0}) << "\n"
        << "school level: " << main.value("schoolLevel", 0) << "\n"
        << "monsters met: " << sizeOf(main, "monsters") << "\n"
        << "monsters seated: " << sizeOf(room, "monsters") << "\n"
        << "teachers: " << sizeOf(main, "teachers") << "\n"
        << "gold waiting on the desks: " << waiting << "\n";
    return out.good() ? 0 : 1;
}

int XSaveCli::Import(const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    // Prints the reason and yields the exit code, so that each failed check is a single return.
    auto refuse = [&](const std::string& why) {
        err << "monsterschool: " << file << " was not imported: " << why << "\n";
        return 1;
    };
    std::string text, readError;
    if (!ReadBounded(file, MAX_IMPORT_BYTES, text, readError)) return refuse(readError);
    // The JSON library writes and compares nested values recursively: a deep file would end the
    // process on a stack overflow instead of being refused.
    if (XSaveValidator::NestingDepth(text, MAX_IMPORT_DEPTH) > MAX_IMPORT_DEPTH)
        return refuse("it nests far deeper than any save export");
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return refuse("it is not JSON (cut short or damaged?)");
    // The order of the tests matters: contains and the type test come first, so that the
    // comparison only ever sees a string member of an object.
    if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_string() || doc["format"] != FORMAT)
        return refuse("it is not a Monster School save export");
    if (!doc.contains("version") || doc["version"] != VERSION)
        return refuse(fmt::format("only version {} exports can be imported", VERSION));
    if (!doc.contains("records") || !doc["records"].is_object()) return refuse("it has no records");
    const json& records = doc["records"];
    // Recomputed from the parsed records, so re-indenting the document does no harm while a
    // changed number does.
    if (!doc.contains("sha256") || !doc["sha256"].is_string() || doc["sha256"] != Sha256Hex(records.dump()))
        return refuse("its checksum does not match the records (the file was changed after export)");
    // Object keys are unique, so this count together with the contains test in the loop below
    // leaves room for the four names and nothing else.
    if (records.size() != std::size(FILES)) return refuse("it does not hold exactly the four save records");

    // Collects the work of the import before any of it is done, so a bad last record cannot leave
    // the first ones replaced. An empty optional stands for a save that was missing at export and
    // is to be missing afterwards.
    std::vector<std::pair<std::string, std::optional<std::string>>> writes;
    for (const char* name : FILES) {
        if (!records.contains(name)) return refuse(fmt::format("the record {} is missing", name));
        const json& value = records[name];
        if (value.is_null()) {
            writes.emplace_back(name, std::nullopt);
            continue;
        }
        json canonical;
        std::string error;
        if (!Canonical(name, value, canonical, error, true))
            return refuse(fmt::format("the record {}: {}", name, error));
        // A member that the conversion ignored is absent from the canonical form, so this
        // comparison catches what would otherwise be lost without a word.
        if (canonical != value) return refuse(fmt::format("the record {} holds members or values a save cannot", name));
        writes.emplace_back(name, canonical.dump());
    }

    // Such a document would replace nothing and only take the existing saves away.
    if (std::all_of(writes.begin(), writes.end(), [](const auto& w) { return !w.second; }))
        return refuse("it holds no save records (an export of a folder where no game was played)");

    // Declared at function level so that it lives through the backups, the writes and a roll-back.
    // The folder is created before Acquire, so that a new --data-dir exists by the time it is
    // locked.
    VLDataFolderLock lock;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!lock.Acquire(dataDir)) return refuse(lock.Error() + "; close the game first");
    auto storePtr = Store(dataDir);
    auto& store = *storePtr;
    // Comes after the lock, since a running game could still be using its temporary files.
    store.CleanTemporaryFiles();

    // Keep every save being replaced; restore them if a write fails half-way. Two imports within
    // one second get different names, so neither copy replaces the other.
    std::string suffix = ".before-import-" + Stamp();
    // Looks at both names a suffix may produce: the copy of the save itself and the moved last
    // good copy.
    auto taken = [&](const std::string& sfx) {
        for (const auto& [name, data] : writes)
            if (store.isExists(name + sfx) || store.isExists(name + VLSaveData::BACKUP_SUFFIX + sfx)) return true;
        return false;
    };
    // Counting starts at 2, so a second import within the same second ends in "-2" and a third in
    // "-3".
    for (int i = 2; taken(suffix); ++i) suffix = ".before-import-" + Stamp() + "-" + std::to_string(i);
    std::vector<std::string> backedUp;
    // Copies the raw bytes without decoding them, so a save that no longer reads is kept too. No
    // save has been replaced at this stage, which is why a failure can simply refuse.
    for (const auto& [name, data] : writes) {
        if (!store.isExists(name)) continue;
        std::vector<uint8_t> bytes;
        std::ifstream old(store.PathOf(name), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(old), {});
        try {
            store.WriteBytes(name + suffix, bytes);
            // Added only after the copy was written, so the roll-back never looks for a copy that
            // was not made.
            backedUp.push_back(name);
        } catch (const std::exception& e) {
            return refuse(fmt::format("cannot keep a backup of {}: {}", store.PathOf(name), e.what()));
        }
    }
    for (const auto& [name, data] : writes) {
        try {
            if (data) {
                store.WriteData(name, *data);
            } else {
                // Its last good copy would bring it back at the next start: it moves aside with
                // the file (already copied above), never deleted.
                const std::string bak = name + VLSaveData::BACKUP_SUFFIX;
                // The last good copy moves first: if the rename throws, the save itself is still
                // in place.
                if (store.isExists(bak)) std::filesystem::rename(store.PathOf(bak), store.PathOf(bak + suffix));
                if (store.isExists(name)) std::filesystem::remove(store.PathOf(name));
            }
        } catch (const std::exception& e) {
            for (const auto& b : backedUp) {
                std::ifstream keep(store.PathOf(b + suffix), std::ios::binary);
                std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(keep), {});
                try {
                    store.WriteBytes(b, bytes);
                } catch (...) {
                }
            }
            err << "monsterschool: importing " << file << " failed while writing " << store.PathOf(name) << ": "
                << e.what() << "; the old saves were put back\n";
            return 1;
        }
    }
    out << "imported " << file << " into " << dataDir;
    // The list is empty when none of the four saves existed before, and then there are no replaced
    // saves to mention.
    if (!backedUp.empty()) out << "; the replaced saves are kept as <name>" << suffix;
    out << "\n";
    return 0;
}
