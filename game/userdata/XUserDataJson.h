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

class XUserDataJson {
public:
    template <typename T> static std::string ToText(const T& record);
    // False (and the reason in error) when the text is not JSON or not this record.
    template <typename T> static bool FromText(const std::string& text, T& record, std::string& error);

    // The record as a JSON value and back (the save export bundles the four records).
    template <typename T> static nlohmann::json ToValue(const T& record);
    template <typename T> static bool FromValue(const nlohmann::json& value, T& record, std::string& error);

    // Field-by-field mapping of each record (the records grant this class their private fields).
    static void Write(nlohmann::json& j, const XGlobalAttributesPo& record);
    static void Read(const nlohmann::json& j, XGlobalAttributesPo& record);
    static void Write(nlohmann::json& j, const XTeacherPo& record);
    static void Read(const nlohmann::json& j, XTeacherPo& record);
    static void Write(nlohmann::json& j, const XMonsterPo& record);
    static void Read(const nlohmann::json& j, XMonsterPo& record);
    static void Write(nlohmann::json& j, const XTokenPo& record);
    static void Read(const nlohmann::json& j, XTokenPo& record);
    static void Write(nlohmann::json& j, const XTeacbookPo& record);
    static void Read(const nlohmann::json& j, XTeacbookPo& record);
    static void Write(nlohmann::json& j, const XBookRDPo& record);
    static void Read(const nlohmann::json& j, XBookRDPo& record);
    static void Write(nlohmann::json& j, const XMaterialPo& record);
    static void Read(const nlohmann::json& j, XMaterialPo& record);
    static void Write(nlohmann::json& j, const XMarketSlotPo& record);
    static void Read(const nlohmann::json& j, XMarketSlotPo& record);
    static void Write(nlohmann::json& j, const XMainPo& record);
    static void Read(const nlohmann::json& j, XMainPo& record);
    static void Write(nlohmann::json& j, const XRoomFurniturePo& record);
    static void Read(const nlohmann::json& j, XRoomFurniturePo& record);
    static void Write(nlohmann::json& j, const XRoomMonsterPo& record);
    static void Read(const nlohmann::json& j, XRoomMonsterPo& record);
    static void Write(nlohmann::json& j, const XRoomPo& record);
    static void Read(const nlohmann::json& j, XRoomPo& record);
    static void Write(nlohmann::json& j, const XTaskWorkPo& record);
    static void Read(const nlohmann::json& j, XTaskWorkPo& record);
    static void Write(nlohmann::json& j, const XTaskPo& record);
    static void Read(const nlohmann::json& j, XTaskPo& record);
    static void Write(nlohmann::json& j, const XRandomTeacherWeightPo& record);
    static void Read(const nlohmann::json& j, XRandomTeacherWeightPo& record);
    static void Write(nlohmann::json& j, const XRandomTeacherPo& record);
    static void Read(const nlohmann::json& j, XRandomTeacherPo& record);
    static void Write(nlohmann::json& j, const XRandomPo& record);
    static void Read(const nlohmann::json& j, XRandomPo& record);
};
