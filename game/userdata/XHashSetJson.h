// The integer-set text of the save records: members in decimal joined by "|" ("10101000|10102000"),
// the empty set as the empty text. Stateless; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class XHashSetJson {
public:
    static std::string ToText(const std::set<int32_t>& set);
    // Nothing when a part is not a 32-bit decimal integer (an empty part included).
    static std::optional<std::set<int32_t>> FromText(std::string_view text);
};
