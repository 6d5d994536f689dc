/*
 * Turns save records into JSON text and back, and compares them. Each record type has one table of
 * named fields, and writing, reading and operator== all walk that table, so they cover the same
 * fields. The table passes each field to the FieldValue overload for its type, which goes back to
 * another table for nested records. Reading reports trouble by throwing; FromValue turns that into
 * false and an error text. The templates are instantiated at the end for the record types that
 * callers may use directly.
 */
#include "game/userdata/XUserDataJson.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/userdata/XHashSetJson.h"

namespace {

using nlohmann::json;

// Throws instead of returning a status so that a fault deep in nested records ends the whole read;
// FromValue catches it.
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

void RequireObject(const json& j) {
    if (!j.is_object()) Fail("expected an object, found " + std::string(j.type_name()));
}

// Reads an integer without silent narrowing. A number with a fraction part, even 1.0, is stored as
// floating point and is rejected.
template <typename I> I ReadInteger(const json& j, const char* name) {
    if (!j.is_number_integer()) Fail(std::string("member \"") + name + "\" is not an integer");
    // Random-state words may be written by others as unsigned; both forms are accepted.
    if constexpr (std::is_same_v<I, uint32_t>) {
        int64_t v = j.is_number_unsigned() ? static_cast<int64_t>(j.get<uint64_t>()) : j.get<int64_t>();
        // The range joins both 32-bit forms, from -2147483648 up to 4294967295.
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max())
            Fail(std::string("member \"") + name + "\" is out of range");
        // The cast restores the bits that StateJson wrote as signed: word 4294967295 is saved as
        // -1 and comes back as 4294967295.
        return static_cast<uint32_t>(v);
    } else {
        // The parser stores non-negative integers as unsigned, so ordinary values take this branch
        // and negative ones the branch below. The limit is compared as uint64_t because a cast to
        // signed first could wrap; for int32_t, 3000000000 exceeds 2147483647 and throws.
        if (j.is_number_unsigned()) {
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                Fail(std::string("member \"") + name + "\" is out of range");
            return static_cast<I>(j.get<uint64_t>());
        }
        int64_t v = j.get<int64_t>();
        // For int64_t neither test can be true; the check matters for the narrower int32_t.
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

// How each kind of field is written, read and compared. A class, so that every overload sees the
// others (containers of nested records of containers).
struct FieldValue {
    static void Write(json& j, const std::string& v) { j = v; }
    static void Write(json& j, bool v) { j = v; }
    static void Write(json& j, int32_t v) { j = v; }
    static void Write(json& j, int64_t v) { j = v; }
    static void Write(json& j, double v) { j = v; }
    // The plain number goes into the text; the obscured form exists only in memory.
    static void Write(json& j, const VLObscuredInt32& v) { j = v.Value(); }
    static void Write(json& j, const VLObscuredInt64& v) { j = v.Value(); }
    static void Write(json& j, const eng::Random::State& v) { j = StateJson(v); }
    // A set becomes one JSON string, not an array, and the matching Read expects that string.
    static void Write(json& j, const std::set<int32_t>& v) { j = XHashSetJson::ToText(v); }
    template <typename T> static void Write(json& j, const std::shared_ptr<T>& v) {
        if (v) {
            // XRecordFields is defined further down. This compiles because the call depends on T
            // and is resolved only when the template is instantiated.
            XUserDataJson::Fields<T>().Write(j, *v);
        } else {
            j = nullptr; // read back as the default record
        }
    }
    template <typename E> static void Write(json& j, const std::vector<E>& v) {
        // Made an array first so that an empty list is written as [] and not as null, which a
        // reader would treat as a missing member.
        j = json::array();
        // emplace_back appends a null and returns a reference to it, which the overload for E then
        // fills in place.
        for (const auto& e : v) Write(j.emplace_back(), e);
    }
    template <typename E> static void Write(json& j, const std::map<std::string, E>& v) {
        j = json::object();
        for (const auto& [k, e] : v) Write(j[k], e);
    }

    static void Read(const json& v, const char* name, std::string& out) {
        if (!v.is_string()) Fail(std::string("member \"") + name + "\" is not a text");
        out = v.get<std::string>();
    }
    static void Read(const json& v, const char* name, bool& out) {
        if (!v.is_boolean()) Fail(std::string("member \"") + name + "\" is not true or false");
        out = v.get<bool>();
    }
    static void Read(const json& v, const char* name, int32_t& out) { out = ReadInteger<int32_t>(v, name); }
    static void Read(const json& v, const char* name, int64_t& out) { out = ReadInteger<int64_t>(v, name); }
    // Whole numbers are accepted as well, so a weight written as 3 reads as 3.0.
    static void Read(const json& v, const char* name, double& out) {
        if (!v.is_number()) Fail(std::string("member \"") + name + "\" is not a number");
        out = v.get<double>();
    }
    // The range check runs on the plain value, before the assignment hides it.
    static void Read(const json& v, const char* name, VLObscuredInt32& out) { out = ReadInteger<int32_t>(v, name); }
    static void Read(const json& v, const char* name, VLObscuredInt64& out) { out = ReadInteger<int64_t>(v, name); }
    static void Read(const json& v, const char* name, eng::Random::State& out) {
        if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
        // A word that is absent counts as 0, but one that is present with a wrong type, null
        // included, throws.
        auto word = [&](const char* w) -> uint32_t {
            if (!v.contains(w)) return 0u;
            return ReadInteger<uint32_t>(v.at(w), w);
        };
        out = {word("s0"), word("s1"), word("s2"), word("s3")};
    }
    static void Read(const json& v, const char* name, std::set<int32_t>& out) {
        if (!v.is_string()) Fail(std::string("member \"") + name + "\" is not a text");
        auto set = XHashSetJson::FromText(v.get<std::string>());
        // FromText signals malformed text by an empty result, which must be tested before it is
        // dereferenced below.
        if (!set) Fail(std::string("member \"") + name + "\" is not a \"|\"-joined list of integers");
        out = std::move(*set);
    }
    // Reads into a new record and replaces the pointer only on success. Members missing from the
    // JSON therefore get the defaults of T, not values from the record held before, and other
    // holders of the old pointer see no change. The name is unused because errors inside name the
    // inner member.
    template <typename T> static void Read(const json& v, const char*, std::shared_ptr<T>& out) {
        auto r = std::make_shared<T>();
        XUserDataJson::Fields<T>().Read(v, *r);
        out = std::move(r);
    }
    template <typename E> static void Read(const json& v, const char* name, std::vector<E>& out) {
        if (!v.is_array()) Fail(std::string("member \"") + name + "\" is not a list");
        // The list read replaces any default contents instead of adding to them.
        out.clear();
        // Elements have no name of their own, so an error in one reports the name of the list.
        for (const auto& e : v) Read(e, name, out.emplace_back());
    }
    template <typename E> static void Read(const json& v, const char* name, std::map<std::string, E>& out) {
        if (!v.is_object()) Fail(std::string("member \"") + name + "\" is not an object");
        out.clear();
        // out[k] creates a default element that is then read in place; if that throws, the partly
        // filled map is dropped along with FromValue's temporary record.
        for (const auto& [k, e] : v.items()) Read(e, name, out[k]);
    }

    // Nested records compare by value, obscured values by what they hide.
    template <typename T> static bool Equal(const T& a, const T& b) { return a == b; }
    static bool Equal(const VLObscuredInt32& a, const VLObscuredInt32& b) { return a.Value() == b.Value(); }
    static bool Equal(const VLObscuredInt64& a, const VLObscuredInt64& b) { return a.Value() == b.Value(); }
    template <typename T> static bool Equal(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        // Two null pointers are equal; a null and a record are not, even when the record holds
        // only defaults.
        if (!a || !b) return a == b;
        return XUserDataJson::Fields<T>().Equal(*a, *b);
    }
    template <typename E> static bool Equal(const std::vector<E>& a, const std::vector<E>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Equal(a[i], b[i])) return false;
        return true;
    }
    template <typename E> static bool Equal(const std::map<std::string, E>& a, const std::map<std::string, E>& b) {
        if (a.size() != b.size()) return false;
        // Both maps iterate in key order, so equal maps line up pair by pair, and the size check
        // above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia->first != ib->first || !Equal(ia->second, ib->second)) return false;
        return true;
    }
};

} // namespace

// A save record's fields, each the JSON member of its name: written in table order, read by name
// (a missing or null member keeps its default, a wrong one throws), compared field by field.
template <typename R> class XRecordFields {
public:
    // Adds one field and returns the table for chaining. The member's type F picks the FieldValue
    // overloads at compile time. The name is kept as a pointer, not copied, so it must outlive the
    // table, as string literals do.
    template <typename F> XRecordFields& Add(const char* name, F R::*member) {
        m_Entries.push_back({name, [member](json& j, const R& r) { FieldValue::Write(j, r.*member); },
                             [member, name](const json& v, R& r) { FieldValue::Read(v, name, r.*member); },
                             [member](const R& a, const R& b) { return FieldValue::Equal(a.*member, b.*member); }});
        return *this;
    }
    void Write(json& j, const R& record) const {
        // Set before the loop so that a record without entries still becomes {} and passes
        // RequireObject when read.
        j = json::object();
        // The default nlohmann::json sorts object members by key, so their order in the text
        // follows the names, not the order of the Add calls.
        for (const auto& e : m_Entries) e.write(j[e.name], record);
    }
    void Read(const json& j, R& record) const {
        RequireObject(j);
        // Looping over the table instead of the JSON means that unknown members are ignored, so
        // text with extra fields still loads.
        for (const auto& e : m_Entries) {
            auto it = j.find(e.name);
            // Only members may be null. A null inside a list or map goes to the reader of its
            // element type, which throws.
            if (it == j.end() || it->is_null()) continue;
            e.read(*it, record);
        }
    }
    // A field without an Add call is neither saved nor compared, so two records that differ only
    // there count as equal.
    bool Equal(const R& a, const R& b) const {
        for (const auto& e : m_Entries)
            if (!e.equal(a, b)) return false;
        return true;
    }

private:
    // The std::function members hide the field's type, which lets fields of different types share
    // one vector.
    struct Entry {
        const char* name;
        std::function<void(json&, const R&)> write;
        std::function<void(const json&, R&)> read;
        std::function<bool(const R&, const R&)> equal;
    };
    std::vector<Entry> m_Entries;
};

// Declares a record's field table, defines the record's operator== by it, then opens the table.
#define MS_RECORD_FIELDS(T)                                                                                            \
    template <> const XRecordFields<T>& XUserDataJson::Fields<T>();                                                    \
    bool T::operator==(const T& other) const { return XUserDataJson::Fields<T>().Equal(*this, other); }                \
    template <> const XRecordFields<T>& XUserDataJson::Fields<T>()

MS_RECORD_FIELDS(XGlobalAttributesPo) {
    // Built once, on the first call; the language makes that initialisation thread-safe, and the
    // table is const afterwards. The other tables work the same way.
    static const auto fields = XRecordFields<XGlobalAttributesPo>()
                                   .Add("furnitureIncomeBuff", &XGlobalAttributesPo::m_FurnitureIncomeBuff)
                                   .Add("teacbookIncomeBuff", &XGlobalAttributesPo::m_TeacbookIncomeBuff);
    return fields;
}

MS_RECORD_FIELDS(XTeacherPo) {
    static const auto fields = XRecordFields<XTeacherPo>()
                                   .Add("teacherID", &XTeacherPo::m_TeacherID)
                                   .Add("starLevel", &XTeacherPo::m_StarLevel)
                                   .Add("fragment", &XTeacherPo::m_Fragment)
                                   .Add("devType", &XTeacherPo::m_DevType)
                                   .Add("devTime", &XTeacherPo::m_DevTime)
                                   .Add("devTiming", &XTeacherPo::m_DevTiming)
                                   .Add("isWorkTask", &XTeacherPo::m_IsWorkTask)
                                   .Add("isFirst", &XTeacherPo::m_IsFirst);
    return fields;
}

MS_RECORD_FIELDS(XMonsterPo) {
    static const auto fields = XRecordFields<XMonsterPo>()
                                   .Add("monsterID", &XMonsterPo::m_MonsterID)
                                   .Add("tokenNum", &XMonsterPo::m_TokenNum)
                                   .Add("teacbookIncomeBuff", &XMonsterPo::m_TeacbookIncomeBuff)
                                   .Add("isFirst", &XMonsterPo::m_IsFirst);
    return fields;
}

MS_RECORD_FIELDS(XTokenPo) {
    static const auto fields =
        XRecordFields<XTokenPo>().Add("tokenID", &XTokenPo::m_TokenID).Add("isFirst", &XTokenPo::m_IsFirst);
    return fields;
}

// The names are the file format, spelling included. Renaming "teacbookID" would make existing
// saves load with the default and no error, because a missing member is skipped.
MS_RECORD_FIELDS(XTeacbookPo) {
    static const auto fields = XRecordFields<XTeacbookPo>()
                                   .Add("teacbookID", &XTeacbookPo::m_TeacbookID)
                                   .Add("level", &XTeacbookPo::m_Level)
                                   .Add("isFirst", &XTeacbookPo::m_IsFirst);
    return fields;
}

MS_RECORD_FIELDS(XBookRDPo) {
    static const auto fields = XRecordFields<XBookRDPo>()
                                   .Add("rdItems", &XBookRDPo::m_RDItems)
                                   .Add("rdTime", &XBookRDPo::m_RDTime)
                                   .Add("rdType", &XBookRDPo::m_RDType);
    return fields;
}

MS_RECORD_FIELDS(XMaterialPo) {
    static const auto fields = XRecordFields<XMaterialPo>()
                                   .Add("materialID", &XMaterialPo::m_MaterialID)
                                   .Add("quantity", &XMaterialPo::m_Quantity);
    return fields;
}

MS_RECORD_FIELDS(XMarketSlotPo) {
    static const auto fields = XRecordFields<XMarketSlotPo>()
                                   .Add("materialID", &XMarketSlotPo::m_MaterialID)
                                   .Add("coolingTime", &XMarketSlotPo::m_CoolingTime)
                                   .Add("buyCount", &XMarketSlotPo::m_BuyCount);
    return fields;
}

// A field added here needs no conversion of older saves: their text lacks the member, so it keeps
// the default from XMainPo. A changed type is different, as a value of the wrong kind makes the
// whole read fail.
MS_RECORD_FIELDS(XMainPo) {
    static const auto fields = XRecordFields<XMainPo>()
                                   .Add("uuid", &XMainPo::m_UUID)
                                   .Add("sound", &XMainPo::m_Sound)
                                   .Add("schoolLevel", &XMainPo::m_SchoolLevel)
                                   .Add("gold", &XMainPo::m_Gold)
                                   .Add("prestige", &XMainPo::m_Prestige)
                                   .Add("additionalTime", &XMainPo::m_AdditionalTime)
                                   .Add("hour24", &XMainPo::m_Hour24)
                                   .Add("marketAllRefreshCount", &XMainPo::m_MarketAllRefreshCount)
                                   .Add("dailyCertificateGoldCount", &XMainPo::m_DailyCertificateGoldCount)
                                   .Add("dailyCertificateVideoCount", &XMainPo::m_DailyCertificateVideoCount)
                                   .Add("globalAttributes", &XMainPo::m_GlobalAttributes)
                                   .Add("guides", &XMainPo::m_Guides)
                                   .Add("teachers", &XMainPo::m_Teachers)
                                   .Add("monsters", &XMainPo::m_Monsters)
                                   .Add("teacbooks", &XMainPo::m_Teacbooks)
                                   .Add("tokens", &XMainPo::m_Tokens)
                                   .Add("furnitures", &XMainPo::m_Furnitures)
                                   .Add("bookRD", &XMainPo::m_BookRD)
                                   .Add("materials", &XMainPo::m_Materials)
                                   .Add("lottery", &XMainPo::m_Lottery)
                                   .Add("marketSlots", &XMainPo::m_MarketSlots)
                                   .Add("lastOnlineTime", &XMainPo::m_LastOnlineTime);
    return fields;
}

MS_RECORD_FIELDS(XRoomFurniturePo) {
    static const auto fields = XRecordFields<XRoomFurniturePo>()
                                   .Add("furnitureID", &XRoomFurniturePo::m_FurnitureID)
                                   .Add("gold", &XRoomFurniturePo::m_Gold);
    return fields;
}

MS_RECORD_FIELDS(XRoomMonsterPo) {
    static const auto fields = XRecordFields<XRoomMonsterPo>()
                                   .Add("monsterID", &XRoomMonsterPo::m_MonsterID)
                                   .Add("classroomDeskType", &XRoomMonsterPo::m_ClassroomDeskType)
                                   .Add("time", &XRoomMonsterPo::m_Time);
    return fields;
}

// The factory fills the furniture map by slot type, so its first entry appears under the key
// "10101" with furnitureID 10101000.
MS_RECORD_FIELDS(XRoomPo) {
    static const auto fields = XRecordFields<XRoomPo>()
                                   .Add("uuid", &XRoomPo::m_UUID)
                                   .Add("furnitures", &XRoomPo::m_Furnitures)
                                   .Add("monsters", &XRoomPo::m_Monsters);
    return fields;
}

// Naming private members works because XTaskWorkPo makes XUserDataJson a friend and Fields is a
// member of it. Text such as {"taskID":5} gives a task with time -1 and state 0, which is one that
// has not started.
MS_RECORD_FIELDS(XTaskWorkPo) {
    static const auto fields = XRecordFields<XTaskWorkPo>()
                                   .Add("taskID", &XTaskWorkPo::m_TaskID)
                                   .Add("taskTime", &XTaskWorkPo::m_TaskTime)
                                   .Add("taskState", &XTaskWorkPo::m_TaskState)
                                   .Add("isSpeed", &XTaskWorkPo::m_IsSpeed)
                                   .Add("teachers", &XTaskWorkPo::m_Teachers);
    return fields;
}

// taskWorks is an array, so the order of the offered tasks survives a save and an index passed to
// WorkTaskStart still means the same task after loading.
MS_RECORD_FIELDS(XTaskPo) {
    static const auto fields = XRecordFields<XTaskPo>()
                                   .Add("uuid", &XTaskPo::m_UUID)
                                   .Add("taskWorkCount", &XTaskPo::m_TaskWorkCount)
                                   .Add("taskWorks", &XTaskPo::m_TaskWorks);
    return fields;
}

MS_RECORD_FIELDS(XRandomTeacherWeightPo) {
    static const auto fields = XRecordFields<XRandomTeacherWeightPo>()
                                   .Add("teacherID", &XRandomTeacherWeightPo::m_TeacherID)
                                   .Add("weight", &XRandomTeacherWeightPo::m_Weight);
    return fields;
}

// The state is saved beside the seed because the factory takes it after the weight draws; seeding
// again would return to the point before them.
MS_RECORD_FIELDS(XRandomTeacherPo) {
    static const auto fields = XRecordFields<XRandomTeacherPo>()
                                   .Add("randomSeed", &XRandomTeacherPo::m_RandomSeed)
                                   .Add("randomState", &XRandomTeacherPo::m_RandomState)
                                   .Add("teacherLevels", &XRandomTeacherPo::m_TeacherLevels);
    return fields;
}

MS_RECORD_FIELDS(XRandomPo) {
    static const auto fields = XRecordFields<XRandomPo>()
                                   .Add("uuid", &XRandomPo::m_UUID)
                                   .Add("randomTeacherPo", &XRandomPo::m_RandomTeacherPo);
    return fields;
}

template <typename T> void XUserDataJson::Write(nlohmann::json& j, const T& record) { Fields<T>().Write(j, record); }

// Members missing from j keep what record already holds, which is why FromValue passes in a fresh
// one.
template <typename T> void XUserDataJson::Read(const nlohmann::json& j, T& record) { Fields<T>().Read(j, record); }

template <typename T> nlohmann::json XUserDataJson::ToValue(const T& record) {
    json j;
    Write(j, record);
    return j;
}

// dump() without arguments gives compact text on one line, and throws if a string in the record is
// not valid UTF-8.
template <typename T> std::string XUserDataJson::ToText(const T& record) { return ToValue(record).dump(); }

// Either replaces the record completely or leaves it untouched, and writes error only on failure.
template <typename T> bool XUserDataJson::FromValue(const nlohmann::json& value, T& record, std::string& error) {
    try {
        // Reading into a temporary keeps a throw halfway from leaving the caller's record half
        // changed.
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
    // The false turns off parser exceptions, so bad text comes back as a discarded value. Text
    // such as [] is valid JSON and passes here, then fails in FromValue with "expected an object,
    // found array".
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return FromValue(j, record, error);
}

// The template bodies are in this source file, so other files can link only against the
// instantiations listed below. A record that is used only inside others, such as XTokenPo, needs a
// field table but no line here.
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
