// JSON text of the save records: every field is the member of its exact name, dictionaries are
// objects keyed by decimal ids, the owned-furniture set is one "|"-joined text, obscured values
// are plain numbers. Reading matches members by name, leaves missing members at their defaults
// and refuses a wrong type, an out-of-range integer or a bad set text. Stateless; any thread.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/XMainPo.h"
#include "game/userdata/XRandomPo.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XTaskPo.h"

template <typename R> class XRecordFields;

class XUserDataJson {
public:
    template <typename T> static std::string ToText(const T& record);
    // False (and the reason in error) when the text is not JSON or not this record.
    template <typename T> static bool FromText(const std::string& text, T& record, std::string& error);

    // The record as a JSON value and back (the save export bundles the four records).
    template <typename T> static nlohmann::json ToValue(const T& record);
    template <typename T> static bool FromValue(const nlohmann::json& value, T& record, std::string& error);

    // Each record's fields, described once: the JSON text, reading and the record's operator==
    // follow from it.
    // The records grant this class their private fields.
    template <typename T> static const XRecordFields<T>& Fields();

private:
    template <typename T> static void Write(nlohmann::json& j, const T& record);
    template <typename T> static void Read(const nlohmann::json& j, T& record);
};
