#include "game/userdata/XUserDataJson.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/userdata/XHashSetJson.h"

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

void RequireObject(const json& j) {
    if (!j.is_object()) Fail("expected an object, found " + std::string(j.type_name()));
}

template <typename I> I ReadInteger(const json& j, const char* name) {
    if (!j.is_number_integer()) Fail(std::string("member \"") + name + "\" is not an integer");
    // Random-state words may be written by others as unsigned; both forms are accepted.
    if constexpr (std::is_same_v<I, uint32_t>) {
        int64_t v = j.is_number_unsigned() ? static_cast<int64_t>(j.get<uint64_t>()) : j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max())
            Fail(std::string("member \"") + name + "\" is out of range");
        return static_cast<uint32_t>(v);
    } else {
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                Fail(std::string("member \"") + name + "\" is out of range");
            return static_cast<I>(j.get<uint64_t>());
        }
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
            Fail(std::string("member \"") + name + "\" is out of range");
        return static_cast<I>(v);
    }
}

json StateJson(const eng::Random::State& s) {
    // Written as signed words, the form a reader with 32-bit integer fields expects.
    return json{{"s0", static_cast<int32_t>(s.s0)},
                {"s1", static_cast<int32_t>(s.s1)},
                {"s2", static_cast<int32_t>(s.s2)},
                {"s3", static_cast<int32_t>(s.s3)}};
}

// One reader per field type; a missing or null member keeps the default.
void ReadValue(const json& v, const char* name, std::string& out) {
    if (!v.is_string()) Fail(std::string("member \"") + name + "\" is not a text");
    out = v.get<std::string>();
}
void ReadValue(const json& v, const char* name, bool& out) {
    if (!v.is_boolean()) Fail(std::string("member \"") + name + "\" is not true or false");
    out = v.get<bool>();
}
void ReadValue(const json& v, const char* name, int32_t& out) { out = ReadInteger<int32_t>(v, name); }
void ReadValue(const json& v, const char* name, int64_t& out) { out = ReadInteger<int64_t>(v, name); }
void ReadValue(const json& v, const char* name, double& out) {
    if (!v.is_number()) Fail(std::string("member \"") + name + "\" is not a number");
    out = v.get<double>();
}
void ReadValue(const json& v, const char* name, VLObscuredInt32& out) { out = ReadInteger<int32_t>(v, name); }
void ReadValue(const json& v, const char* name, VLObscuredInt64& out) { out = ReadInteger<int64_t>(v, name); }
void ReadValue(const json& v, const char* name, eng::Random::State& out) {
    if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
    auto word = [&](const char* w) -> uint32_t {
        if (!v.contains(w)) return 0u;
        return ReadInteger<uint32_t>(v.at(w), w);
    };
    out = {word("s0"), word("s1"), word("s2"), word("s3")};
}
void ReadValue(const json& v, const char* name, std::set<int32_t>& out) {
    if (!v.is_string()) Fail(std::string("member \"") + name + "\" is not a text");
    auto set = XHashSetJson::FromText(v.get<std::string>());
    if (!set) Fail(std::string("member \"") + name + "\" is not a \"|\"-joined list of integers");
    out = std::move(*set);
}
void ReadValue(const json& v, const char* name, std::vector<int32_t>& out) {
    if (!v.is_array()) Fail(std::string("member \"") + name + "\" is not a list");
    out.clear();
    for (const auto& e : v) out.push_back(ReadInteger<int32_t>(e, name));
}
void ReadValue(const json& v, const char* name, std::map<std::string, int32_t>& out) {
    if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
    out.clear();
    for (const auto& [k, e] : v.items()) out[k] = ReadInteger<int32_t>(e, name);
}

} // namespace

// Nested records go through the class's own readers, which see the private fields.
namespace {
template <typename T> void ReadValue(const json& v, const char*, std::shared_ptr<T>& out) {
    auto r = std::make_shared<T>();
    XUserDataJson::Read(v, *r);
    out = std::move(r);
}
template <typename T> void ReadValue(const json& v, const char* name, std::vector<std::shared_ptr<T>>& out) {
    if (!v.is_array()) Fail(std::string("member \"") + name + "\" is not a list");
    out.clear();
    for (const auto& e : v) ReadValue(e, name, out.emplace_back());
}
template <typename T> void ReadValue(const json& v, const char* name, std::map<std::string, std::shared_ptr<T>>& out) {
    if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
    out.clear();
    for (const auto& [k, e] : v.items()) ReadValue(e, name, out[k]);
}
template <typename T>
void ReadValue(const json& v, const char* name, std::map<std::string, std::vector<std::shared_ptr<T>>>& out) {
    if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
    out.clear();
    for (const auto& [k, e] : v.items()) ReadValue(e, name, out[k]);
}
template <typename T> json WriteAll(const std::vector<std::shared_ptr<T>>& list) {
    json a = json::array();
    for (const auto& e : list) XUserDataJson::Write(a.emplace_back(), *e);
    return a;
}
template <typename T> json WriteAll(const std::map<std::string, std::shared_ptr<T>>& map) {
    json o = json::object();
    for (const auto& [k, e] : map) XUserDataJson::Write(o[k], *e);
    return o;
}
template <typename T> json WriteAll(const std::map<std::string, std::vector<std::shared_ptr<T>>>& map) {
    json o = json::object();
    for (const auto& [k, e] : map) o[k] = WriteAll(e);
    return o;
}
} // namespace

namespace {
template <typename F> void ReadMember(const json& j, const char* name, F& field) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    ReadValue(*it, name, field);
}
} // namespace

void XUserDataJson::Write(nlohmann::json& j, const XGlobalAttributesPo& r) {
    j = nlohmann::json::object();
    j["furnitureIncomeBuff"] = r.m_FurnitureIncomeBuff.Value();
    j["teacbookIncomeBuff"] = r.m_TeacbookIncomeBuff.Value();
}

void XUserDataJson::Read(const nlohmann::json& j, XGlobalAttributesPo& r) {
    RequireObject(j);
    ReadMember(j, "furnitureIncomeBuff", r.m_FurnitureIncomeBuff);
    ReadMember(j, "teacbookIncomeBuff", r.m_TeacbookIncomeBuff);
}

void XUserDataJson::Write(nlohmann::json& j, const XTeacherPo& r) {
    j = nlohmann::json::object();
    j["teacherID"] = r.m_TeacherID;
    j["starLevel"] = r.m_StarLevel;
    j["fragment"] = r.m_Fragment.Value();
    j["devType"] = r.m_DevType;
    j["devTime"] = r.m_DevTime;
    j["devTiming"] = r.m_DevTiming;
    j["isWorkTask"] = r.m_IsWorkTask;
    j["isFirst"] = r.m_IsFirst;
}

void XUserDataJson::Read(const nlohmann::json& j, XTeacherPo& r) {
    RequireObject(j);
    ReadMember(j, "teacherID", r.m_TeacherID);
    ReadMember(j, "starLevel", r.m_StarLevel);
    ReadMember(j, "fragment", r.m_Fragment);
    ReadMember(j, "devType", r.m_DevType);
    ReadMember(j, "devTime", r.m_DevTime);
    ReadMember(j, "devTiming", r.m_DevTiming);
    ReadMember(j, "isWorkTask", r.m_IsWorkTask);
    ReadMember(j, "isFirst", r.m_IsFirst);
}

void XUserDataJson::Write(nlohmann::json& j, const XMonsterPo& r) {
    j = nlohmann::json::object();
    j["monsterID"] = r.m_MonsterID;
    j["tokenNum"] = r.m_TokenNum.Value();
    j["teacbookIncomeBuff"] = r.m_TeacbookIncomeBuff.Value();
    j["isFirst"] = r.m_IsFirst;
}

void XUserDataJson::Read(const nlohmann::json& j, XMonsterPo& r) {
    RequireObject(j);
    ReadMember(j, "monsterID", r.m_MonsterID);
    ReadMember(j, "tokenNum", r.m_TokenNum);
    ReadMember(j, "teacbookIncomeBuff", r.m_TeacbookIncomeBuff);
    ReadMember(j, "isFirst", r.m_IsFirst);
}

void XUserDataJson::Write(nlohmann::json& j, const XTokenPo& r) {
    j = nlohmann::json::object();
    j["tokenID"] = r.m_TokenID;
    j["isFirst"] = r.m_IsFirst;
}

void XUserDataJson::Read(const nlohmann::json& j, XTokenPo& r) {
    RequireObject(j);
    ReadMember(j, "tokenID", r.m_TokenID);
    ReadMember(j, "isFirst", r.m_IsFirst);
}

void XUserDataJson::Write(nlohmann::json& j, const XTeacbookPo& r) {
    j = nlohmann::json::object();
    j["teacbookID"] = r.m_TeacbookID;
    j["level"] = r.m_Level;
    j["isFirst"] = r.m_IsFirst;
}

void XUserDataJson::Read(const nlohmann::json& j, XTeacbookPo& r) {
    RequireObject(j);
    ReadMember(j, "teacbookID", r.m_TeacbookID);
    ReadMember(j, "level", r.m_Level);
    ReadMember(j, "isFirst", r.m_IsFirst);
}

void XUserDataJson::Write(nlohmann::json& j, const XBookRDPo& r) {
    j = nlohmann::json::object();
    j["rdItems"] = r.m_RDItems;
    j["rdTime"] = r.m_RDTime;
    j["rdType"] = r.m_RDType;
}

void XUserDataJson::Read(const nlohmann::json& j, XBookRDPo& r) {
    RequireObject(j);
    ReadMember(j, "rdItems", r.m_RDItems);
    ReadMember(j, "rdTime", r.m_RDTime);
    ReadMember(j, "rdType", r.m_RDType);
}

void XUserDataJson::Write(nlohmann::json& j, const XMaterialPo& r) {
    j = nlohmann::json::object();
    j["materialID"] = r.m_MaterialID;
    j["quantity"] = r.m_Quantity.Value();
}

void XUserDataJson::Read(const nlohmann::json& j, XMaterialPo& r) {
    RequireObject(j);
    ReadMember(j, "materialID", r.m_MaterialID);
    ReadMember(j, "quantity", r.m_Quantity);
}

void XUserDataJson::Write(nlohmann::json& j, const XMarketSlotPo& r) {
    j = nlohmann::json::object();
    j["materialID"] = r.m_MaterialID;
    j["coolingTime"] = r.m_CoolingTime;
    j["buyCount"] = r.m_BuyCount;
}

void XUserDataJson::Read(const nlohmann::json& j, XMarketSlotPo& r) {
    RequireObject(j);
    ReadMember(j, "materialID", r.m_MaterialID);
    ReadMember(j, "coolingTime", r.m_CoolingTime);
    ReadMember(j, "buyCount", r.m_BuyCount);
}

void XUserDataJson::Write(nlohmann::json& j, const XMainPo& r) {
    j = nlohmann::json::object();
    j["uuid"] = r.m_UUID;
    j["sound"] = r.m_Sound;
    j["schoolLevel"] = r.m_SchoolLevel.Value();
    j["gold"] = r.m_Gold.Value();
    j["prestige"] = r.m_Prestige.Value();
    j["additionalTime"] = r.m_AdditionalTime.Value();
    j["hour24"] = r.m_Hour24.Value();
    j["marketAllRefreshCount"] = r.m_MarketAllRefreshCount;
    j["dailyCertificateGoldCount"] = r.m_DailyCertificateGoldCount;
    j["dailyCertificateVideoCount"] = r.m_DailyCertificateVideoCount;
    Write(j["globalAttributes"], *r.m_GlobalAttributes);
    j["guides"] = r.m_Guides;
    j["teachers"] = WriteAll(r.m_Teachers);
    j["monsters"] = WriteAll(r.m_Monsters);
    j["teacbooks"] = WriteAll(r.m_Teacbooks);
    j["tokens"] = WriteAll(r.m_Tokens);
    j["furnitures"] = XHashSetJson::ToText(r.m_Furnitures);
    j["bookRD"] = WriteAll(r.m_BookRD);
    j["materials"] = WriteAll(r.m_Materials);
    j["lottery"] = r.m_Lottery;
    j["marketSlots"] = WriteAll(r.m_MarketSlots);
    j["lastOnlineTime"] = r.m_LastOnlineTime;
}

void XUserDataJson::Read(const nlohmann::json& j, XMainPo& r) {
    RequireObject(j);
    ReadMember(j, "uuid", r.m_UUID);
    ReadMember(j, "sound", r.m_Sound);
    ReadMember(j, "schoolLevel", r.m_SchoolLevel);
    ReadMember(j, "gold", r.m_Gold);
    ReadMember(j, "prestige", r.m_Prestige);
    ReadMember(j, "additionalTime", r.m_AdditionalTime);
    ReadMember(j, "hour24", r.m_Hour24);
    ReadMember(j, "marketAllRefreshCount", r.m_MarketAllRefreshCount);
    ReadMember(j, "dailyCertificateGoldCount", r.m_DailyCertificateGoldCount);
    ReadMember(j, "dailyCertificateVideoCount", r.m_DailyCertificateVideoCount);
    ReadMember(j, "globalAttributes", r.m_GlobalAttributes);
    ReadMember(j, "guides", r.m_Guides);
    ReadMember(j, "teachers", r.m_Teachers);
    ReadMember(j, "monsters", r.m_Monsters);
    ReadMember(j, "teacbooks", r.m_Teacbooks);
    ReadMember(j, "tokens", r.m_Tokens);
    ReadMember(j, "furnitures", r.m_Furnitures);
    ReadMember(j, "bookRD", r.m_BookRD);
    ReadMember(j, "materials", r.m_Materials);
    ReadMember(j, "lottery", r.m_Lottery);
    ReadMember(j, "marketSlots", r.m_MarketSlots);
    ReadMember(j, "lastOnlineTime", r.m_LastOnlineTime);
}

void XUserDataJson::Write(nlohmann::json& j, const XRoomFurniturePo& r) {
    j = nlohmann::json::object();
    j["furnitureID"] = r.m_FurnitureID;
    j["gold"] = r.m_Gold.Value();
}

void XUserDataJson::Read(const nlohmann::json& j, XRoomFurniturePo& r) {
    RequireObject(j);
    ReadMember(j, "furnitureID", r.m_FurnitureID);
    ReadMember(j, "gold", r.m_Gold);
}

void XUserDataJson::Write(nlohmann::json& j, const XRoomMonsterPo& r) {
    j = nlohmann::json::object();
    j["monsterID"] = r.m_MonsterID;
    j["classroomDeskType"] = r.m_ClassroomDeskType;
    j["time"] = r.m_Time.Value();
}

void XUserDataJson::Read(const nlohmann::json& j, XRoomMonsterPo& r) {
    RequireObject(j);
    ReadMember(j, "monsterID", r.m_MonsterID);
    ReadMember(j, "classroomDeskType", r.m_ClassroomDeskType);
    ReadMember(j, "time", r.m_Time);
}

void XUserDataJson::Write(nlohmann::json& j, const XRoomPo& r) {
    j = nlohmann::json::object();
    j["uuid"] = r.m_UUID;
    j["furnitures"] = WriteAll(r.m_Furnitures);
    j["monsters"] = WriteAll(r.m_Monsters);
}

void XUserDataJson::Read(const nlohmann::json& j, XRoomPo& r) {
    RequireObject(j);
    ReadMember(j, "uuid", r.m_UUID);
    ReadMember(j, "furnitures", r.m_Furnitures);
    ReadMember(j, "monsters", r.m_Monsters);
}

void XUserDataJson::Write(nlohmann::json& j, const XTaskWorkPo& r) {
    j = nlohmann::json::object();
    j["taskID"] = r.m_TaskID;
    j["taskTime"] = r.m_TaskTime;
    j["taskState"] = r.m_TaskState;
    j["isSpeed"] = r.m_IsSpeed;
    j["teachers"] = r.m_Teachers;
}

void XUserDataJson::Read(const nlohmann::json& j, XTaskWorkPo& r) {
    RequireObject(j);
    ReadMember(j, "taskID", r.m_TaskID);
    ReadMember(j, "taskTime", r.m_TaskTime);
    ReadMember(j, "taskState", r.m_TaskState);
    ReadMember(j, "isSpeed", r.m_IsSpeed);
    ReadMember(j, "teachers", r.m_Teachers);
}

void XUserDataJson::Write(nlohmann::json& j, const XTaskPo& r) {
    j = nlohmann::json::object();
    j["uuid"] = r.m_UUID;
    j["taskWorkCount"] = r.m_TaskWorkCount;
    j["taskWorks"] = WriteAll(r.m_TaskWorks);
}

void XUserDataJson::Read(const nlohmann::json& j, XTaskPo& r) {
    RequireObject(j);
    ReadMember(j, "uuid", r.m_UUID);
    ReadMember(j, "taskWorkCount", r.m_TaskWorkCount);
    ReadMember(j, "taskWorks", r.m_TaskWorks);
}

void XUserDataJson::Write(nlohmann::json& j, const XRandomTeacherWeightPo& r) {
    j = nlohmann::json::object();
    j["teacherID"] = r.m_TeacherID;
    j["weight"] = r.m_Weight;
}

void XUserDataJson::Read(const nlohmann::json& j, XRandomTeacherWeightPo& r) {
    RequireObject(j);
    ReadMember(j, "teacherID", r.m_TeacherID);
    ReadMember(j, "weight", r.m_Weight);
}

void XUserDataJson::Write(nlohmann::json& j, const XRandomTeacherPo& r) {
    j = nlohmann::json::object();
    j["randomSeed"] = r.m_RandomSeed;
    j["randomState"] = StateJson(r.m_RandomState);
    j["teacherLevels"] = WriteAll(r.m_TeacherLevels);
}

void XUserDataJson::Read(const nlohmann::json& j, XRandomTeacherPo& r) {
    RequireObject(j);
    ReadMember(j, "randomSeed", r.m_RandomSeed);
    ReadMember(j, "randomState", r.m_RandomState);
    ReadMember(j, "teacherLevels", r.m_TeacherLevels);
}

void XUserDataJson::Write(nlohmann::json& j, const XRandomPo& r) {
    j = nlohmann::json::object();
    j["uuid"] = r.m_UUID;
    Write(j["randomTeacherPo"], *r.m_RandomTeacherPo);
}

void XUserDataJson::Read(const nlohmann::json& j, XRandomPo& r) {
    RequireObject(j);
    ReadMember(j, "uuid", r.m_UUID);
    ReadMember(j, "randomTeacherPo", r.m_RandomTeacherPo);
}
template <typename T> nlohmann::json XUserDataJson::ToValue(const T& record) {
    json j;
    Write(j, record);
    return j;
}

template <typename T> std::string XUserDataJson::ToText(const T& record) { return ToValue(record).dump(); }

template <typename T> bool XUserDataJson::FromValue(const nlohmann::json& value, T& record, std::string& error) {
    try {
        T fresh;
        Read(value, fresh);
        record = std::move(fresh);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

template <typename T> bool XUserDataJson::FromText(const std::string& text, T& record, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return FromValue(j, record, error);
}

#define MS_RECORD_TEXT(T)                                                                                              \
    template std::string XUserDataJson::ToText<T>(const T&);                                                           \
    template bool XUserDataJson::FromText<T>(const std::string&, T&, std::string&);                                    \
    template nlohmann::json XUserDataJson::ToValue<T>(const T&);                                                       \
    template bool XUserDataJson::FromValue<T>(const nlohmann::json&, T&, std::string&);
MS_RECORD_TEXT(XMainPo)
MS_RECORD_TEXT(XRoomPo)
MS_RECORD_TEXT(XTaskPo)
MS_RECORD_TEXT(XRandomPo)
MS_RECORD_TEXT(XTeacherPo)
MS_RECORD_TEXT(XMonsterPo)
MS_RECORD_TEXT(XRoomFurniturePo)
MS_RECORD_TEXT(XTaskWorkPo)
