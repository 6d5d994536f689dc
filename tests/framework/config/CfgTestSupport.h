// Shared helpers of the table manager tests: a log listener that keeps the lines, and the small
// record types the template tests index.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/ITabItemWith2Key.h"
#include "framework/config/VLFieldTable.h"

// Collects error lines for as long as it lives; other levels are dropped. The listener holds this
// object's address, so it must not be copied or moved.
class LogCapture {
public:
    LogCapture() {
        m_Id = eng::Log::AddListener([this](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Error) m_Lines.push_back(text);
        });
    }
    // The listener must go with the object, or the next log call would write into a dead vector.
    ~LogCapture() { eng::Log::RemoveListener(m_Id); }
    const std::vector<std::string>& Lines() const { return m_Lines; }
    void Clear() { m_Lines.clear(); }

private:
    int m_Id = 0;
    std::vector<std::string> m_Lines;
};

// Record with one key. Its masked gold member also takes the field table through a type that is
// not a plain integer.
struct TestOneKeyVo : ITabItemWith1Key<int32_t> {
    int32_t id = 0;
    std::string name;
    VLObscuredInt64 gold;
    int32_t GetKey1() const override { return id; }
    // The table is built on the first call and shared afterwards. The names are the JSON members,
    // matched exactly.
    static const VLFieldTable<TestOneKeyVo>& Fields() {
        static const auto table = VLFieldTable<TestOneKeyVo>()
                                      .Add("id", &TestOneKeyVo::id)
                                      .Add("name", &TestOneKeyVo::name)
                                      .Add("gold", &TestOneKeyVo::gold);
        return table;
    }
};

// Record keyed by the pair (group, id), so an id may repeat in different groups.
struct TestTwoKeyVo : ITabItemWith2Key<int32_t, int32_t> {
    int32_t group = 0;
    int32_t id = 0;
    int32_t GetKey1() const override { return group; }
    int32_t GetKey2() const override { return id; }
    static const VLFieldTable<TestTwoKeyVo>& Fields() {
        static const auto table =
            VLFieldTable<TestTwoKeyVo>().Add("group", &TestTwoKeyVo::group).Add("id", &TestTwoKeyVo::id);
        return table;
    }
};
