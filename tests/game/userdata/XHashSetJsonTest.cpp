/*
 * Checks the text form of a set of 32-bit integers, decimal numbers joined by bars, where the
 * empty set and the empty text stand for each other. Reading is all or nothing: one bad part
 * refuses the whole text.
 */
#include <gtest/gtest.h>

#include "game/userdata/XHashSetJson.h"

TEST(XHashSetJsonTest, WritesDecimalMembersJoinedByBars) {
    EXPECT_EQ(XHashSetJson::ToText({10101000, 20101000}), "10101000|20101000");
    EXPECT_EQ(XHashSetJson::ToText({}), "");
    EXPECT_EQ(XHashSetJson::ToText({-5}), "-5");
}

TEST(XHashSetJsonTest, ReadsBackAndRefusesPartsThatAreNotIntegers) {
    struct Case {
        const char* text;
        bool ok;
        std::set<int32_t> set;
    };
    // 2147483648 is INT32_MAX + 1 and must be refused, not wrapped; a repeated member simply
    // collapses.
    const Case cases[] = {
        {"10101000|20101000", true, {10101000, 20101000}},
        {"", true, {}},
        {"7", true, {7}},
        {"-2147483648|2147483647", true, {INT32_MIN, INT32_MAX}},
        {"3|3", true, {3}},
        {"1||2", false, {}},
        {"1|", false, {}},
        {"|1", false, {}},
        {"1|x", false, {}},
        {"1.5", false, {}},
        {" 1", false, {}},
        {"2147483648", false, {}},
    };
    for (const Case& c : cases) {
        auto got = XHashSetJson::FromText(c.text);
        ASSERT_EQ(got.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*got, c.set) << c.text;
        }
    }
}
