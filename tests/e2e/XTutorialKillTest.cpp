// The tutorial survives being killed: the real executable, with the bot following only the
// tutorial, is killed with SIGKILL at three different steps and started again. Every time it
// resumes at the row it saved, finishes, logs no error, and the player then holds exactly what an
// uninterrupted run gives (gold, furniture, teachers, textbooks, materials): nothing given twice,
// nothing lost. The killed runs draw every frame, which slows them enough to land the kill near
// the step; the other runs go at headless speed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/userdata/rule/XDefine.h"
#include "support/TimedFixture.h"

using namespace timedtest;
using nlohmann::json;

namespace {

const std::string BIN = std::string(MS_BINARY_DIR) + "/monsterschool";

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Runner {
public:
    Runner(std::string url, std::string ca, std::filesystem::path root)
        : m_Url(std::move(url)), m_Ca(std::move(ca)), m_Root(std::move(root)) {
        std::filesystem::create_directories(m_Root);
        m_Settings = (m_Root / "tutorial-only.json").string();
        std::ofstream(m_Settings) << R"({"autoplay.tutorial_only": true})";
    }

    // Starts the game on dir; when killAfter is set, SIGKILLs it as soon as its log shows that
    // row of group 1, else lets it run its simulated seconds. Returns the log.
    std::string Run(const std::filesystem::path& dir, const std::string& logName, int killAfter = 0) {
        const std::filesystem::path log = m_Root / logName;
        std::vector<std::string> args = {BIN,          "--headless", "--autoplay", "--settings", m_Settings,
                                         "--ads",      "none",       "--seed",     "5",          "--fixed-dt",
                                         "0.033",      "--seconds",  "45",         "--data-dir", dir.string(),
                                         "--time-url", m_Url,        "--time-ca",  m_Ca};
        if (killAfter > 0) args.push_back("--draw-every-frame");
        const pid_t pid = fork();
        if (pid == 0) {
            FILE* out = std::fopen(log.c_str(), "w");
            if (out) {
                dup2(fileno(out), 1);
                dup2(fileno(out), 2);
            }
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(BIN.c_str(), argv.data());
            _exit(127);
        }
        EXPECT_GT(pid, 0);
        const std::string mark = "guide: group 1 row " + std::to_string(killAfter) + " ";
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ADD_FAILURE() << logName << ": did not end in time";
                break;
            }
            if (killAfter > 0 && ReadFile(log).find(mark) != std::string::npos) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << logName;
                return ReadFile(log);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (killAfter > 0) ADD_FAILURE() << logName << ": ended before row " << killAfter;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << logName << " status " << status;
        return ReadFile(log);
    }

    // The main record as the save commands export it.
    json MainRecord(const std::filesystem::path& dir) {
        const std::string cmd = BIN + " save export --data-dir '" + dir.string() + "' > '" +
                                (m_Root / "export.json").string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        json doc = json::parse(ReadFile(m_Root / "export.json"), nullptr, false);
        if (doc.is_discarded() || !doc.contains("records")) {
            ADD_FAILURE() << "no export of " << dir;
            return json::object();
        }
        return doc["records"]["XMainData.vl"];
    }

private:
    std::string m_Url, m_Ca, m_Settings;
    std::filesystem::path m_Root;
};

// The rows a log ran, in order.
std::vector<int> RowsRun(const std::string& log) {
    std::vector<int> rows;
    const std::string key = "guide: group 1 row ";
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
        rows.push_back(std::stoi(log.substr(at + key.size())));
    return rows;
}

} // namespace

TEST(XTutorialKillTest, KilledAtThreeStepsItResumesWhereItSavedAndEndsHoldingWhatAnUninterruptedRunHolds) {
    CertPair cert = MakeCert("tutorial-kill");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    const std::filesystem::path root = TempRoot() / "tutorial-kill";
    std::filesystem::remove_all(root);
    Runner runner("https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, cert.cert, root);

    const std::string whole = runner.Run(root / "whole", "whole.log");
    ASSERT_EQ(RowsRun(whole).back(), 40) << "the uninterrupted run did not finish the tutorial";
    const json expected = runner.MainRecord(root / "whole");
    ASSERT_EQ(expected["guides"]["1"], -1);

    // After the welcome gold, in the middle of recruiting, and at the last dialog before the gifts.
    for (int killAfter : {6, 20, 37}) {
        SCOPED_TRACE("killed after row " + std::to_string(killAfter));
        const std::filesystem::path dir = root / ("killed-" + std::to_string(killAfter));
        const std::string first = runner.Run(dir, "first-" + std::to_string(killAfter) + ".log", killAfter);
        const std::vector<int> before = RowsRun(first);
        ASSERT_FALSE(before.empty());
        const json saved = runner.MainRecord(dir);
        const std::string again = runner.Run(dir, "again-" + std::to_string(killAfter) + ".log");
        EXPECT_EQ(again.find("[ERROR]"), std::string::npos) << again.substr(again.find("[ERROR]"));
        const std::vector<int> after = RowsRun(again);
        ASSERT_FALSE(after.empty()) << "the restart ran no row of the tutorial";
        // It resumes at the row it saved last (the first row when nothing was saved yet).
        const int savedRow =
            saved.contains("guides") && saved["guides"].contains("1") ? saved["guides"]["1"].get<int>() : 1;
        EXPECT_EQ(after.front(), savedRow) << "killed at row " << before.back();
        EXPECT_EQ(after.back(), 40);
        const json got = runner.MainRecord(dir);
        for (const char* field : {"gold", "prestige", "furnitures", "materials", "guides"})
            EXPECT_EQ(got[field], expected[field]) << field;
        ASSERT_TRUE(got.contains("teachers") && got.contains("teacbooks"));
        std::vector<std::string> gotTeachers, wantTeachers, gotBooks, wantBooks;
        for (const auto& [k, v] : got["teachers"].items()) gotTeachers.push_back(k);
        for (const auto& [k, v] : expected["teachers"].items()) wantTeachers.push_back(k);
        for (const auto& [k, v] : got["teacbooks"].items()) gotBooks.push_back(k);
        for (const auto& [k, v] : expected["teacbooks"].items()) wantBooks.push_back(k);
        EXPECT_EQ(gotTeachers, wantTeachers);
        EXPECT_EQ(gotBooks, wantBooks);
    }
}
