// Checks a parsed save record before the game trusts it: every member the writer writes is
// present, amounts and counts are not negative, ids are known to the tables, dictionary keys match
// the ids they hold, and no time lies beyond the game clock. A save that parses but fails here is
// as unusable as a corrupt one (its loader keeps it aside and falls back to the backup), so a
// well-formed but wrong file can neither load silently nor replace the last good copy.
//
// Id checks use the loaded tables; a table that holds no rows (data-layer tests without tables)
// is not consulted. The default piece of each room slot (slot type x 1000) is always known.
// Stateless; main thread (it reads the table managers).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/XMainPo.h"
#include "game/userdata/XRandomPo.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XTaskPo.h"

class XSaveValidator {
public:
    // Saved times may run ahead of this start's clock by this much: the time service answers in its
    // local wall time, which moves back by an hour at a clock change, and a service may be moved to
    // another time zone. Anything further ahead would seat a monster that never leaves.
    static constexpr int64_t FUTURE_SLACK_SECONDS = 2 * 86400;
    // Far above any device id; a save with a longer one was not written by the game.
    static constexpr size_t MAX_UUID_LENGTH = 256;
    // Deeper than any record nests (the main record reaches 4).
    static constexpr int MAX_DEPTH = 16;

    // value is the record's JSON as read (for the members that must be present), record what was
    // parsed from it, now the current game time. False with a reason naming the member otherwise.
    static bool Check(const nlohmann::json& value, const XMainPo& record, int64_t now, std::string& reason);
    static bool Check(const nlohmann::json& value, const XRoomPo& record, int64_t now, std::string& reason);
    static bool Check(const nlohmann::json& value, const XTaskPo& record, int64_t now, std::string& reason);
    static bool Check(const nlohmann::json& value, const XRandomPo& record, int64_t now, std::string& reason);

    // Parses text (bounded in depth) and checks it against the record parsed from the same text.
    template <typename T>
    static bool CheckText(const std::string& text, const T& record, int64_t now, std::string& reason);

    // How deep arrays and objects nest in a JSON text, counted without building it (strings are
    // skipped); stops counting past limit. Guards readers whose work is recursive.
    static int NestingDepth(const std::string& text, int limit);
};
