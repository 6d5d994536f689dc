/*
 * Converts integer sets to one line of text and back; output follows the set's ascending order, so
 * equal sets give equal text, while input may come in any order and repeats collapse.
 */
#include "game/userdata/XHashSetJson.h"

#include <charconv>

std::string XHashSetJson::ToText(const std::set<int32_t>& set) {
    std::string out;
    for (int32_t v : set) {
        if (!out.empty()) out += '|';
        out += std::to_string(v);
    }
    return out;
}

std::optional<std::set<int32_t>> XHashSetJson::FromText(std::string_view text) {
    std::set<int32_t> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        std::string_view part =
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        int32_t value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first unusable character, so "12x" fails the end check; "5|"
        // fails on its empty last part.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        out.insert(value);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}
