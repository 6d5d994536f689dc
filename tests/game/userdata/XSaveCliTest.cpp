/*
 * Checks exporting, importing and summarising a data folder by playing a small school, closing it
 * and comparing text and file bytes. Many tests begin with MakeSaves, which leaves finished files
 * and a released lock in m_Dir; Export and Import then call XSaveCli in-process and hand back its
 * exit code and error text. Tests that edit a document change the parsed JSON and recompute sha256
 * over its records, so that the import gets past the checksum to the check under test. Snapshots
 * of the folder show whether an import changed it, and the last tests go through the command line
 * and the built program.
 */
#include "UserDataFixture.h"

#include <sys/wait.h>

#include <CLI/CLI.hpp>

#include <openssl/evp.h>

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveCli.h"

namespace {
using Snapshot = std::map<std::string, std::vector<uint8_t>>;

// Maps each listed name to its bytes, so comparing two snapshots with == catches an added, a
// removed and a changed file alike.
Snapshot Contents(const TempDir& dir) {
    Snapshot s;
    for (const auto& n : dir.Names()) s[n] = dir.ReadBytes(n);
    return s;
}

// Gives the digest as lower-case hex. The 02 in the format keeps leading zeros, so the 32 bytes of
// a SHA-256 always become 64 characters: byte 0x0a is written as "0a", not "a".
std::string Sha256(const std::string& text) {
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), d, &n, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < n; ++i) hex += fmt::format("{:02x}", d[i]);
    return hex;
}
} // namespace

class XSaveCliTest : public UserDataFixture {
protected:
    // A played data folder, closed again (the game's lock released).
    void MakeSaves() {
        // Set ahead of StartData so that the records are made with this id. It comes back as
        // "uuid" in the export, so the round trip also covers text outside ASCII.
        XUserDataHooks::DeviceID = [] { return "设备-1"; };
        StartData();
        XMainDataMgr::MainUD()->CalculateGold(4321);
        XMainDataMgr::MainUD()->AddFurniture(10101002);
        XMainDataMgr::SP()->UnLockTeacher(20001);
        XRoomDataMgr::RoomUD()->FurnitureAddGold(10103, 12);
        // ASSERT_TRUE returns from MakeSaves alone: after a failed flush the test is marked as
        // failed and Clean() is skipped, but the calling test carries on.
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        Clean();
    }
    // Both strings are replaced on each call, also when the export fails, so a test can reuse one
    // pair and still see just the last run's text.
    int Export(const std::string& dir, std::string& doc, std::string& error) {
        std::ostringstream out, err;
        int rc = XSaveCli::Export(dir, out, err);
        doc = out.str();
        error = err.str();
        return rc;
    }
    // What the import prints to its normal output is dropped here; callers judge it by the exit
    // code and the error text.
    int Import(const std::string& file, const std::string& dir, std::string& error) {
        std::ostringstream out, err;
        int rc = XSaveCli::Import(file, dir, out, err);
        error = err.str();
        return rc;
    }
    // The stream is a temporary that closes at the end of the statement, so the whole text is in
    // the file before the next call reads it.
    void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }
    // Holds the export documents outside m_Dir, where they would otherwise turn up in the
    // Contents(m_Dir) snapshots.
    TempDir m_Other;
};

TEST_F(XSaveCliTest, ExportThenImportRoundTripsExactly) {
    MakeSaves();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0) << error;
    auto j = nlohmann::json::parse(doc);
    EXPECT_EQ(j["records"]["XMainData.vl"]["gold"], 4321);
    EXPECT_EQ(j["records"]["XMainData.vl"]["uuid"], "设备-1");

    const std::string file = m_Other.File("export.json");
    WriteText(file, doc);
    TempDir target;
    ASSERT_EQ(Import(file, target.Str(), error), 0) << error;
    std::string again;
    ASSERT_EQ(Export(target.Str(), again, error), 0) << error;
    // Comparing the two documents as text is stricter than comparing values: member order and
    // number formatting must survive the trip through the save files as well.
    EXPECT_EQ(again, doc);
    Clean();

    // The imported folder is a playable save: the game loads the same records.
    XDataManager::SP()->Init(nullptr, target.Str());
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 4321);
    EXPECT_TRUE(XMainDataMgr::MainUD()->HasFurniture(10101002));
    EXPECT_EQ(XRoomDataMgr::RoomUD()->GetFurniturePo(10103)->Gold(), 12);
}

// Exports written by the game before its records were mapped by field tables: imported and
// exported again they must come out byte for byte.
TEST_F(XSaveCliTest, StoredMidGameExportsComeBackByteForByte) {
    for (const char* name : {"midgame-export.json", "midgame-full-export.json"}) {
        const std::string file = std::string(MS_SOURCE_DIR) + "/tests/fixtures/saves/" + name;
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::string stored(std::istreambuf_iterator<char>(in), {});
        // A new folder for each fixture, so nothing from the first import can end up in the second
        // export.
        TempDir target;
        std::string error;
        ASSERT_EQ(Import(file, target.Str(), error), 0) << name << ": " << error;
        std::string doc;
        ASSERT_EQ(Export(target.Str(), doc, error), 0) << name << ": " << error;
        EXPECT_EQ(doc, stored) << name;
    }
}

TEST_F(XSaveCliTest, ImportKeepsTheReplacedSavesAsBackups) {
    MakeSaves();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    auto old = Contents(m_Dir);
    auto j = nlohmann::json::parse(doc);
    j["records"]["XMainData.vl"]["gold"] = 5;
    // The sum covers the compact dump() of the records alone, so changing gold needs a new one.
    // nlohmann::json keeps object keys sorted, which makes the dump independent of the order in
    // which members were written.
    j["sha256"] = Sha256(j["records"].dump());
    WriteText(m_Other.File("changed.json"), j.dump());
    ASSERT_EQ(Import(m_Other.File("changed.json"), m_Dir.Str(), error), 0) << error;
    EXPECT_EQ(ReadRecord<XMainPo>("XMainData.vl").Gold(), 5);
    int backups = 0;
    for (const auto& [name, bytes] : Contents(m_Dir)) {
        // Cutting the name at the marker gives the file the copy was made from:
        // "XMainData.vl.before-import-..." becomes "XMainData.vl", whose bytes before the import
        // must equal the copy's. Names without the marker are the live files.
        auto at = name.find(".before-import-");
        if (at == std::string::npos) continue;
        ++backups;
        EXPECT_EQ(bytes, old.at(name.substr(0, at))) << name;
    }
    // One copy for each of the four records. The folder has been started once, so there are no
    // .bak files to add to the count.
    EXPECT_EQ(backups, 4);
}

TEST_F(XSaveCliTest, TruncatedOrTamperedFilesAreRefusedAndChangeNothing) {
    MakeSaves();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    auto before = Contents(m_Dir);

    // Takes the document by value, so each case edits its own copy. With fixSum false the old sum
    // stays and the checksum must refuse the file; with true the sum is right again and the
    // refusal has to come from a later check of the records.
    auto withRecords = [](nlohmann::json j, const std::function<void(nlohmann::json&)>& edit, bool fixSum) {
        edit(j["records"]);
        if (fixSum) j["sha256"] = Sha256(j["records"].dump());
        return j.dump();
    };
    auto doc0 = nlohmann::json::parse(doc);
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The expected message pins down the stage that refuses: parsing, recognising the document,
    // the checksum, then the records themselves. A case refused at another stage would fail on its
    // message even though the exit code is 1.
    const Case cases[] = {
        {"cut in half", doc.substr(0, doc.size() / 2), "not JSON"},
        {"empty", "", "not JSON"},
        {"another document", R"({"hello":1})", "not a Monster School save export"},
        {"format of another type", R"({"format":5})", "not a Monster School save export"},
        {"a list", R"([1,2])", "not a Monster School save export"},
        {"gold raised, checksum kept",
         withRecords(
             doc0, [](nlohmann::json& r) { r["XMainData.vl"]["gold"] = 999999; }, false),
         "checksum"},
        {"gold made a text",
         withRecords(
             doc0, [](nlohmann::json& r) { r["XMainData.vl"]["gold"] = "lots"; }, true),
         "XMainData.vl"},
        {"bad set text",
         withRecords(
             doc0, [](nlohmann::json& r) { r["XMainData.vl"]["furnitures"] = "1|x"; }, true),
         "XMainData.vl"},
        {"unknown member",
         withRecords(
             doc0, [](nlohmann::json& r) { r["XRoomData.vl"]["cheat"] = true; }, true),
         "XRoomData.vl"},
        {"record missing",
         withRecords(
             doc0, [](nlohmann::json& r) { r.erase("XTaskData.vl"); }, true),
         "four save records"},
    };
    for (const Case& c : cases) {
        const std::string file = m_Other.File("bad.json");
        WriteText(file, c.text);
        EXPECT_EQ(Import(file, m_Dir.Str(), error), 1) << c.what;
        EXPECT_NE(error.find(file), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // Checked inside the loop, so a case that touches the folder is named at once instead of
        // being blamed on a later one.
        EXPECT_EQ(Contents(m_Dir), before) << c.what;
    }
    EXPECT_EQ(Import(m_Other.File("no-such.json"), m_Dir.Str(), error), 1);
}

TEST_F(XSaveCliTest, HostileFilesAreRefusedBeforeTheyCanHurtAndChangeNothing) {
    MakeSaves();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    auto before = Contents(m_Dir);
    auto doc0 = nlohmann::json::parse(doc);
    // Starts from a fresh copy of doc0 each time and always renews the sum, so the checksum is
    // never the reason for a refusal here.
    auto signedDoc = [&](const std::function<void(nlohmann::json&)>& edit) {
        auto j = doc0;
        edit(j["records"]);
        j["sha256"] = Sha256(j["records"].dump());
        return j.dump();
    };
    // ~65,000 levels in 200 KB: the JSON library's recursive writer overflowed the stack on it.
    std::string deep = R"({"format":"monsterschool-save","version":1,"records":)" + std::string(65000, '[') +
                       std::string(65000, ']') + "}";
    const std::string bigFile = m_Other.File("big.json");
    {
        // The inner block closes the stream, so the full text is on disk before any import opens
        // it.
        std::ofstream big(bigFile);
        big << R"({"format":"monsterschool-save","pad":")";
        // 9u << 20 is 9 * 1048576 = 9437184 characters of padding. The quote and brace close the
        // document properly, so its size is what is left to refuse.
        big << std::string(9u << 20, 'x') << "\"}";
    }
    struct Case {
        const char* what;
        std::string file;
        const char* message;
    };
    // Writes the file while the table is being built and returns its path, so all the files exist
    // before the loop starts. Each case needs its own name, or a later one would overwrite an
    // earlier one's text.
    auto write = [&](const char* name, const std::string& text) {
        WriteText(m_Other.File(name), text);
        return m_Other.File(name);
    };
    const Case cases[] = {
        {"nested 65,000 deep", write("deep.json", deep), "nests"},
        {"a folder", m_Other.Str(), "folder"},
        {"a device that never ends", "/dev/zero", "not a plain file"},
        {"larger than any export", bigFile, "larger"},
        {"negative gold", write("neg.json", signedDoc([](auto& r) { r["XMainData.vl"]["gold"] = -1000000; })), "gold"},
        {"63 MB device id",
         write("uuid.json", signedDoc([](auto& r) { r["XMainData.vl"]["uuid"] = std::string(300, 'u'); })),
         "device id"},
        {"all four records null", write("nulls.json", signedDoc([](auto& r) {
                                            // v refers to the record inside the document, so null
                                            // replaces each value while the four keys stay. The
                                            // refusal is therefore about having nothing to import,
                                            // not about a missing key.
                                            for (auto& [k, v] : r.items()) v = nullptr;
                                        })),
         "no save records"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Import(c.file, m_Dir.Str(), error), 1) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(Contents(m_Dir), before) << c.what;
    }
}

TEST_F(XSaveCliTest, ImportsNeverDeleteWithoutACopyNorReplaceAnEarlierCopy) {
    MakeSaves();
    XDataManager::SP()->Init(nullptr, m_Dir.Str()); // a second start makes the .bak copies
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    auto j = nlohmann::json::parse(doc);
    j["records"]["XTaskData.vl"] = nullptr; // this record is removed by the import
    j["sha256"] = Sha256(j["records"].dump());
    WriteText(m_Other.File("partial.json"), j.dump());
    // Read before the first import, because that import takes the file out of its place; the copy
    // found later is compared with these bytes.
    const auto taskBackup = m_Dir.ReadBytes("XTaskData.vl.bak");
    ASSERT_FALSE(taskBackup.empty());

    // Twice within the same second: the second import's copies must not replace the first's.
    ASSERT_EQ(Import(m_Other.File("partial.json"), m_Dir.Str(), error), 0) << error;
    ASSERT_EQ(Import(m_Other.File("partial.json"), m_Dir.Str(), error), 0) << error;
    int mainCopies = 0, taskBakCopies = 0;
    for (const auto& [name, bytes] : Contents(m_Dir)) {
        // rfind with position 0 can match only at the very start, so it works as a prefix test.
        // Copies of "XMainData.vl.bak" have ".bak" before the marker and are not counted here.
        if (name.rfind("XMainData.vl.before-import-", 0) == 0) ++mainCopies;
        if (name.rfind("XTaskData.vl.bak.before-import-", 0) == 0) {
            ++taskBakCopies;
            EXPECT_EQ(bytes, taskBackup) << name;
        }
    }
    // Both imports replace XMainData.vl, hence two copies under different names, while the removed
    // record's .bak is set aside once.
    EXPECT_EQ(mainCopies, 2);
    EXPECT_EQ(taskBakCopies, 1) << "the removed record's backup is kept, not deleted";
}

TEST_F(XSaveCliTest, ExportOfAnUnreadableSaveFailsNamingTheFile) {
    MakeSaves();
    auto bytes = m_Dir.ReadBytes("XRoomData.vl");
    // XOR with a value other than zero always changes the byte, and the file keeps its length, so
    // the damage has to be found in the content.
    bytes[bytes.size() / 2] ^= 0x5A;
    m_Dir.WriteBytes("XRoomData.vl", bytes);
    auto before = Contents(m_Dir);
    std::string doc, error;
    EXPECT_EQ(Export(m_Dir.Str(), doc, error), 1);
    EXPECT_NE(error.find(m_Dir.File("XRoomData.vl")), std::string::npos) << error;
    // Nothing may reach the output before the failure is known, or a redirected export would leave
    // a partial document.
    EXPECT_TRUE(doc.empty());
    EXPECT_EQ(Contents(m_Dir), before);
}

TEST_F(XSaveCliTest, ImportWaitsForTheGameToClose) {
    MakeSaves();
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    // The document is a good one exported from this very folder, so the running game is the only
    // reason left to refuse it.
    WriteText(m_Other.File("e.json"), doc);
    StartData(); // the game is running on the folder
    EXPECT_EQ(Import(m_Other.File("e.json"), m_Dir.Str(), error), 1);
    EXPECT_NE(error.find("close the game first"), std::string::npos) << error;
}

TEST_F(XSaveCliTest, CommandLineExportAndImport) {
    MakeSaves();
    // Builds a new App for each command line and hands it back, so the caller keeps it alive while
    // Run works on what was parsed.
    auto parse = [](std::vector<std::string> args) {
        auto cli = std::make_unique<CLI::App>("monsterschool");
        XSaveCli::Register(*cli);
        std::reverse(args.begin(), args.end()); // CLI11 takes the arguments last-first
        cli->parse(args);
        return cli;
    };
    std::ostringstream out, err;
    auto cli = parse({"save", "export", "--data-dir", m_Dir.Str()});
    ASSERT_TRUE(XSaveCli::Selected());
    ASSERT_EQ(XSaveCli::Run(out, err), 0) << err.str();
    WriteText(m_Other.File("e.json"), out.str());

    TempDir target;
    cli = parse({"save", "import", m_Other.File("e.json"), "--data-dir", target.Str()});
    ASSERT_EQ(XSaveCli::Run(out, err), 0) << err.str();
    std::string again, error;
    ASSERT_EQ(Export(target.Str(), again, error), 0);
    // out serves both runs, so it holds the first export followed by whatever the import printed.
    // Its first again.size() characters are the first export.
    EXPECT_EQ(again, out.str().substr(0, again.size()));

    // Without --data-dir the data.dir setting is the folder.
    eng::Settings::Set("data.dir", target.Str());
    // A stream of its own, so that the whole output can be compared and not just its beginning.
    std::ostringstream out2;
    cli = parse({"save", "export"});
    ASSERT_EQ(XSaveCli::Run(out2, err), 0) << err.str();
    EXPECT_EQ(out2.str(), again);

    // The choice must not stick: the parse before this one selected an export, and a command line
    // without a subcommand has to clear it.
    cli = parse({});
    EXPECT_FALSE(XSaveCli::Selected()) << "plain runs start the game";
    // An incomplete command, without export or import or without the file to read, is refused
    // while parsing and never gets as far as Run.
    EXPECT_THROW(parse({"save"}), CLI::ParseError);
    EXPECT_THROW(parse({"save", "import"}), CLI::ParseError);
}

TEST_F(XSaveCliTest, TheGameProgramRunsTheSaveCommands) {
    const std::string exe = std::string(MS_BINARY_DIR) + "/monsterschool";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "the game is not built";
    MakeSaves();
    // Runs cmd through the shell and collects its output. The added 2>&1 comes after any
    // redirection in cmd, so in the export below both streams go to the file and out stays empty;
    // the file equals doc only if the program printed nothing else.
    auto run = [](const std::string& cmd, std::string& out) {
        FILE* p = popen((cmd + " 2>&1").c_str(), "r");
        char buf[4096];
        out.clear();
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // pclose gives a wait status, not an exit code. A program ended by a signal becomes -1,
        // which cannot be mistaken for the 0 or 1 that the tests expect.
        int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string file = m_Other.File("export.json");
    std::string out;
    ASSERT_EQ(run(exe + " save export --data-dir '" + m_Dir.Str() + "' > '" + file + "'", out), 0) << out;
    std::string doc, error;
    ASSERT_EQ(Export(m_Dir.Str(), doc, error), 0);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), doc);

    TempDir target;
    // Here --data-dir stands before the subcommand, in the other runs after it; both places must
    // work.
    ASSERT_EQ(run(exe + " --data-dir '" + target.Str() + "' save import '" + file + "'", out), 0) << out;
    std::string again;
    ASSERT_EQ(Export(target.Str(), again, error), 0);
    EXPECT_EQ(again, doc);

    // Losing the last 10 characters takes the closing brace along, so the text no longer parses.
    WriteText(m_Other.File("cut.json"), doc.substr(0, doc.size() - 10));
    EXPECT_EQ(run(exe + " save import '" + m_Other.File("cut.json") + "' --data-dir '" + target.Str() + "'", out), 1);
    EXPECT_NE(out.find("was not imported"), std::string::npos) << out;
}

TEST_F(XSaveCliTest, SummaryReadsGoldAndTheDesksWaitingGold) {
    MakeSaves();
    std::ostringstream out, err;
    ASSERT_EQ(XSaveCli::Summary(m_Dir.Str(), out, err), 0) << err.str();
    const std::string text = out.str();
    // The newline belongs to the searched text, so that 43210 would not pass for 4321. The amounts
    // here and below are the ones MakeSaves put in.
    EXPECT_NE(text.find("gold: 4321\n"), std::string::npos) << text;
    EXPECT_NE(text.find("monsters met: 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("gold waiting on the desks: 12\n"), std::string::npos) << text;

    // m_Other holds no records. That is an answer and not an error, so the code is 0 and the
    // message goes to the normal output.
    std::ostringstream none, noneErr;
    EXPECT_EQ(XSaveCli::Summary(m_Other.Str(), none, noneErr), 0);
    EXPECT_NE(none.str().find("no game has been played"), std::string::npos) << none.str();
}
