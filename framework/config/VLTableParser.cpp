/*
 * Parses a table's text and feeds its elements to a callback while the parsed document is still
 * alive.
 */
#include "framework/config/VLTableParser.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

bool VLTableParser::ForEachElement(const VLTextAsset& text, const std::function<void(int, const VLJsonNode&)>& each) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.Text());
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() carries the byte position of the fault, which is what an author needs.
        return eng::FailSoft(false, "[{}] table text is not valid JSON: {}", text.Name(), e.what());
    }
    if (!doc.is_array()) {
        return eng::FailSoft(false, "[{}] table text is not a JSON array of records", text.Name());
    }
    // The node points into the local doc, so the callback must copy what it needs before
    // returning.
    for (size_t i = 0; i < doc.size(); ++i) each(static_cast<int>(i + 1), VLJsonNode(&doc[i]));
    return true;
}
