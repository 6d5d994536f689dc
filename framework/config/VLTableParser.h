// Turns one table text (a JSON array of objects) into records through the record's field table.
// Rows that are not objects or carry a member of the wrong type are logged with the table name and
// row number (1 = first element) and left out; the rest of the table loads. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/config/VLCfgLog.h"
#include "framework/config/VLFieldTable.h"

template <typename TVo> struct VLTableRow {
    int row = 0; // position in the file, 1-based
    std::unique_ptr<TVo> vo;
};

class VLTableParser {
public:
    // Runs each(row, element) for every array element in file order. A text that is not JSON or
    // not an array is logged and yields false without calling each.
    static bool ForEachElement(const VLTextAsset& text, const std::function<void(int, const VLJsonNode&)>& each);

    // The start every table manager's Init shares: a missing text and a second Init are refused
    // with their fixed log texts; otherwise the text is parsed. nullopt: the manager keeps what it has.
    template <typename TMgr, typename TVo>
    static std::optional<std::vector<VLTableRow<TVo>>> ParseForInit(const VLTextAsset* text, bool alreadyLoaded) {
        if (!text) {
            VLCfgLog::TextNull(VLCfgLog::TypeName<TMgr>());
            return std::nullopt;
        }
        if (alreadyLoaded) {
            VLCfgLog::AlreadyInited(text->Name());
            return std::nullopt;
        }
        return Parse<TVo>(*text);
    }

    template <typename TVo> static std::optional<std::vector<VLTableRow<TVo>>> Parse(const VLTextAsset& text) {
        std::vector<VLTableRow<TVo>> rows;
        bool ok = ForEachElement(text, [&](int row, const VLJsonNode& element) {
            auto vo = std::make_unique<TVo>();
            std::string badMember;
            if (!TVo::Fields().Read(element, *vo, badMember)) {
                if (badMember.empty())
                    eng::ErrorLog("[{}] row {}: not a JSON object, row skipped", text.Name(), row);
                else
                    eng::ErrorLog("[{}] row {}: member \"{}\" has a wrong type or value, row skipped", text.Name(), row,
                                  badMember);
                return;
            }
            rows.push_back({row, std::move(vo)});
        });
        if (!ok) return std::nullopt;
        return rows;
    }
};
