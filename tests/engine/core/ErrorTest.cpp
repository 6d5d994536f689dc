/*
 * Checks the exact lines that soft failures, error logs and failed assertions write, and the value
 * a soft failure returns. A listener object collects the error lines for as long as it lives, so
 * each test creates it before running the code that logs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace {

struct Lines {
    Lines() {
        id = eng::Log::AddListener([this](eng::Log::Level level, const std::string& line) {
            if (level == eng::Log::Level::Error) lines.push_back(line);
        });
    }
    // The listener captured this, so it must be gone before the object is.
    ~Lines() { eng::Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

const char* Lookup(const char* name) {
    if (std::string(name) != "known") return eng::FailSoft("fallback", "no entry '{}'", name);
    return "found";
}

} // namespace

TEST(ErrorTest, FailSoftLogsThePrefixedLineAndHandsBackTheValue) {
    Lines log;
    EXPECT_STREQ(Lookup("known"), "found");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_STREQ(Lookup("other"), "fallback");
    eng::ErrorLog("row {}: {}", 3, "skipped");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[ERROR] no entry 'other'", "[ERROR] row 3: skipped"}));
}

TEST(ErrorTest, AssertStopsOnlyDebugBuilds) {
    Lines log;
    int value = 1;
    ENG_ASSERT(value == 1, "holds");
    EXPECT_TRUE(log.lines.empty());
    if constexpr (eng::ASSERTS_STOP) {
        // The death test runs the failing assertion in a child process, so the stop doesn't end
        // the test run, and matches the text against the child's stderr.
        EXPECT_DEATH(ENG_ASSERT(value == 2, "value is two"), "assertion failed: value == 2: value is two");
    } else {
        ENG_ASSERT(value == 2, "value is two");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], "[ERROR] assertion failed: value == 2: value is two");
    }
}
