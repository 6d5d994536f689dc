/*
 * Decides whether a save record may be used, judging the raw JSON and the typed record made from
 * it side by side. CheckText bounds the nesting of the text, parses it and hands both forms to the
 * Check overload for the record's type. Each Check first compares the JSON with the shape of a
 * default record, because the typed record need not show that a member was absent, and only then
 * tests values against ranges, the config tables and the clock. Failures gather in a Checker local
 * to the call, and its first message becomes the reason handed back.
 */
#include "game/userdata/XSaveValidator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataJson.h"

namespace {

using nlohmann::json;

// Collects the first failure; every check after it is skipped.
struct Checker {
    int64_t now;
    // Empty means that nothing has failed so far, so a failure message must never be empty.
    std::string reason;

    bool Ok() const { return reason.empty(); }
    // Later checks still run after a failure and only their messages are dropped, so code
    // following a failed check must cope with the bad value.
    void Fail(const std::string& why) {
        if (reason.empty()) reason = why;
    }
    void NotNegative(int64_t v, const std::string& what) {
        if (v < 0) Fail(fmt::format("{} is negative ({})", what, v));
    }
    // A moment on the game clock: not before the start of year 1, not beyond the clock.
    void Time(int64_t v, const std::string& what) {
        // The upper bound includes the slack of 172800 s: with now at 1000000, a time of 1172800
        // passes and 1172801 fails.
        if (v < 0)
            Fail(fmt::format("{} is before the start of the calendar ({})", what, v));
        else if (v > now + XSaveValidator::FUTURE_SLACK_SECONDS)
            Fail(fmt::format("{} ({}) lies {} s beyond the game clock", what, v, v - now));
    }
    // Only -1 stands for "not set"; -2 still goes to Time and fails as negative.
    void TimeOrUnset(int64_t v, const std::string& what) {
        if (v != -1) Time(v, what);
    }
    void OneOf(int64_t v, std::initializer_list<int64_t> allowed, const std::string& what) {
        if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
            Fail(fmt::format("{} has no meaning ({})", what, v));
    }
    template <typename Has> void Known(int32_t id, const Has& has, const std::string& what) {
        if (!has(id)) Fail(fmt::format("{} {} is not in the tables", what, id));
    }
    // Comparing text rather than numbers also refuses other spellings of the same id: "007" does
    // not match id 7.
    void Key(const std::string& key, int32_t id, const std::string& what) {
        if (key != std::to_string(id)) Fail(fmt::format("{} \"{}\" holds id {}", what, key, id));
    }
    // Every member the writer writes for a default record must be there, at the top level and in
    // the nested records of fixed shape.
    void Members(const json& value, const json& shape, const std::string& where) {
        // The shape drives the walk, so members that only the save has are ignored, and the type
        // of a plain value is not compared here. A null counts as missing.
        if (!value.is_object()) {
            Fail(fmt::format("{} is not an object", where));
            return;
        }
        for (auto it = shape.begin(); it != shape.end() && Ok(); ++it) {
            auto m = value.find(it.key());
            if (m == value.end() || m->is_null()) {
                Fail(fmt::format("member \"{}\" of {} is missing", it.key(), where));
            } else if (it->is_object() && !it->empty()) {
                // Only non-empty objects in the shape are descended into. Arrays and objects that
                // are empty in a default record need only be present, as their entries have no
                // fixed shape to compare with.
                Members(*m, *it, "\"" + it.key() + "\"");
            }
        }
    }
};

// An id table: known when any of its managers holds it, or when none holds any row (not loaded).
template <typename... Mgr> auto Ids() {
    // Both folds run over the whole set of managers: once one of them has rows, an id must be
    // found in one of the set, even if another table is still empty. Only when all are empty does
    // every id pass.
    return [](int32_t id) {
        bool loaded = ((!Mgr::SP()->ItemTable().empty()) || ...);
        return !loaded || ((Mgr::SP()->Has(id)) || ...);
    };
}

bool IsSlotType(int32_t type) {
    const auto* b = XUserDataFactroy::FURNITURE_SLOT_TYPES;
    return std::find(b, b + XUserDataFactroy::FURNITURE_NUM, type) != b + XUserDataFactroy::FURNITURE_NUM;
}
bool IsClassroomDesk(int32_t type) { return type >= 10101 && type <= 10106; }
bool IsOfficeDesk(int32_t type) { return type >= 20101 && type <= 20104; }

bool KnownFurniture(int32_t id) {
    // The default piece of a slot is accepted before the table is asked: 10101000 divides evenly
    // by 1000 and gives 10101, which passes if that is a slot type. Other ids, such as 10101003,
    // go to the table.
    if (id % 1000 == 0 && IsSlotType(id / 1000)) return true;
    return Ids<XFurnitureVoCfgMgr>()(id);
}

// Built once per record type, on first use, from a default-constructed record. A member newly
// added to the writer's output therefore becomes required in existing saves too.
template <typename T> const json& Shape() {
    static const json shape = XUserDataJson::ToValue(T{});
    return shape;
}

// Only the length in bytes is limited: 256 passes, 257 fails, and an empty id is accepted.
void CheckUuid(Checker& c, const std::string& uuid) {
    if (uuid.size() > XSaveValidator::MAX_UUID_LENGTH)
        c.Fail(fmt::format("the device id is {} characters long", uuid.size()));
}

} // namespace

bool XSaveValidator::Check(const json& value, const XMainPo& r, int64_t now, std::string& reason) {
    Checker c{now, {}};
    c.Members(value, Shape<XMainPo>(), "the main record");
    // The comma expression stores the message and then returns false. Stopping here keeps the
    // value checks from judging a record whose text was incomplete.
    if (!c.Ok()) return reason = c.reason, false;
    CheckUuid(c, r.UUID());
    // Levels count from zero: with 10 levels in the table, 9 is the highest accepted and 10 fails.
    // A count of 0 means there is no table to compare with, so the upper bound is skipped.
    int levels = XSchoolLevelVoCfgMgr::SP()->Count();
    c.NotNegative(r.SchoolLevel(), "the school level");
    if (levels > 0 && r.SchoolLevel() >= levels)
        c.Fail(fmt::format("the school level {} is beyond the {} levels of the tables", r.SchoolLevel(), levels));
    c.NotNegative(r.Gold(), "gold");
    c.NotNegative(r.Prestige(), "prestige");
    c.Time(r.AdditionalTime(), "the additional reward time");
    c.Time(r.Hour24(), "the start of the game day");
    c.NotNegative(r.MarketAllRefreshCount(), "the market refresh count");
    c.NotNegative(r.DailyCertificateGoldCount(), "the gold certificate count");
    c.NotNegative(r.DailyCertificateVideoCount(), "the video certificate count");
    c.NotNegative(r.GlobalAttributes()->FurnitureIncomeBuff(), "the furniture income bonus");
    c.NotNegative(r.GlobalAttributes()->TeacbookIncomeBuff(), "the textbook income bonus");
    // -1 is how a finished tutorial group is saved; anything lower is no step.
    for (const auto& [group, step] : r.Guides()) {
        if (step < -1) c.Fail(fmt::format("the step of guide {} is below -1 ({})", group, step));
    }

    // Teachers may come from either of two tables, so the lookup spans both; the drawn teachers
    // further down use the same one.
    auto teacherKnown = Ids<XTeacherVoCfgMgr, XFalseTeackerVoCfgMgr>();
    for (const auto& [key, t] : r.Teachers()) {
        c.Key(key, t->TeacherID(), "teacher entry");
        c.Known(t->TeacherID(), teacherKnown, "teacher");
        c.NotNegative(t->StarLevel(), "a teacher's star level");
        c.NotNegative(t->Fragment(), "a teacher's fragments");
        c.OneOf(t->DevType(), {0, 1, 2}, "a teacher's occupation");
        c.NotNegative(t->DevTime(), "a teacher's rest duration");
        c.Time(t->DevTiming(), "a teacher's rest start");
    }
    auto monsterKnown = Ids<XMonsterVoCfgMgr, XFalseMonsterVoCfgMgr>();
    for (const auto& [key, m] : r.Monsters()) {
        c.Key(key, m->MonsterID(), "monster entry");
        c.Known(m->MonsterID(), monsterKnown, "monster");
        c.NotNegative(m->TokenNum(), "a monster's token count");
        c.NotNegative(m->TeacbookIncomeBuff(), "a monster's textbook bonus");
    }
    for (const auto& [key, b] : r.Teacbooks()) {
        c.Key(key, b->TeacbookID(), "textbook entry");
        c.Known(b->TeacbookID(), Ids<XTeacbookVoCfgMgr>(), "textbook");
        c.NotNegative(b->Level(), "a textbook's level");
    }
    for (const auto& t : r.Tokens()) c.Known(t->TokenID(), Ids<XTokenVoCfgMgr>(), "token");
    for (int32_t f : r.Furnitures())
        if (!KnownFurniture(f)) c.Fail(fmt::format("owned furniture {} is not in the tables", f));
    for (const auto& [key, rd] : r.BookRD()) {
        // Stays 0 when stoi throws on text that is no number or is out of range, and 0 is not an
        // office desk, so the test below reports such keys too.
        int32_t desk = 0;
        try {
            desk = std::stoi(key);
        } catch (const std::exception&) {
        }
        // stoi stops at the first character that is not a digit, so "20101x" reads as 20101;
        // comparing the number's text with the key refuses it.
        if (!IsOfficeDesk(desk) || key != std::to_string(desk))
            c.Fail(fmt::format("research desk \"{}\" is not an office desk", key));
        c.OneOf(rd->RDType(), {0, 1, 2}, "a research state");
        c.Time(rd->RDTime(), "a research start");
    }
    for (const auto& m : r.Materials()) {
        c.Known(m->MaterialID(), Ids<XMaterialVoCfgMgr>(), "material");
        c.NotNegative(m->Quantity(), "a material quantity");
    }
    for (int32_t id : r.Lottery()) c.Known(id, teacherKnown, "drawn teacher");
    for (const auto& s : r.MarketSlots()) {
        // A market slot may hold no material, saved as -1, which must not be looked up in the
        // table.
        if (s->MaterialID() != -1) c.Known(s->MaterialID(), Ids<XMaterialVoCfgMgr>(), "market material");
        c.TimeOrUnset(s->CoolingTime(), "a market slot's cooling start");
        c.NotNegative(s->BuyCount(), "a market slot's buy count");
    }
    // Assigned on success as well, which clears any text the caller had left in reason.
    reason = c.reason;
    return c.Ok();
}

bool XSaveValidator::Check(const json& value, const XRoomPo& r, int64_t now, std::string& reason) {
    Checker c{now, {}};
    c.Members(value, Shape<XRoomPo>(), "the room record");
    if (!c.Ok()) return reason = c.reason, false;
    CheckUuid(c, r.UUID());
    // The room reads every slot without asking whether it is there.
    for (int32_t type : XUserDataFactroy::FURNITURE_SLOT_TYPES)
        if (!r.Furnitures().count(std::to_string(type))) c.Fail(fmt::format("furniture slot {} is missing", type));
    for (const auto& [key, f] : r.Furnitures()) {
        // The slot is the id without its last three digits: furniture 10101003 belongs to slot
        // 10101 and must be stored under the key "10101".
        int32_t type = f->FurnitureID() / 1000;
        if (key != std::to_string(type) || !IsSlotType(type))
            c.Fail(fmt::format("slot \"{}\" holds furniture {} of another slot", key, f->FurnitureID()));
        if (!KnownFurniture(f->FurnitureID()))
            c.Fail(fmt::format("furniture {} is not in the tables", f->FurnitureID()));
        c.NotNegative(f->Gold(), "the gold waiting on furniture " + key);
    }
    auto monsterKnown = Ids<XMonsterVoCfgMgr, XFalseMonsterVoCfgMgr>();
    // Desks taken so far; insert reports false in its second member when the desk is already
    // there, which is how two monsters on one desk are found.
    std::set<int32_t> desks;
    for (const auto& m : r.Monsters()) {
        c.Known(m->MonsterID(), monsterKnown, "seated monster");
        if (!IsClassroomDesk(m->ClassroomDeskType()))
            c.Fail(fmt::format("a monster sits at {}, which is not a classroom desk", m->ClassroomDeskType()));
        if (!desks.insert(m->ClassroomDeskType()).second)
            c.Fail(fmt::format("two monsters sit at desk {}", m->ClassroomDeskType()));
        // A seated monster must have a real sit time, so -1 is refused here, unlike the start of a
        // work task.
        c.Time(m->Time(), "a seated monster's sit time");
    }
    reason = c.reason;
    return c.Ok();
}

bool XSaveValidator::Check(const json& value, const XTaskPo& r, int64_t now, std::string& reason) {
    Checker c{now, {}};
    c.Members(value, Shape<XTaskPo>(), "the task record");
    if (!c.Ok()) return reason = c.reason, false;
    CheckUuid(c, r.UUID());
    c.NotNegative(r.TaskWorkCount(), "the work-task count");
    auto teacherKnown = Ids<XTeacherVoCfgMgr, XFalseTeackerVoCfgMgr>();
    for (const auto& t : r.TaskWorks()) {
        c.Known(t->TaskID(), Ids<XWorkTaskVoCfgMgr>(), "work task");
        c.TimeOrUnset(t->TaskTime(), "a work task's start");
        c.NotNegative(t->TaskState(), "a work task's state");
        for (int32_t id : t->Teachers()) c.Known(id, teacherKnown, "teacher on a work task");
    }
    reason = c.reason;
    return c.Ok();
}

bool XSaveValidator::Check(const json& value, const XRandomPo& r, int64_t now, std::string& reason) {
    Checker c{now, {}};
    c.Members(value, Shape<XRandomPo>(), "the random-state record");
    if (!c.Ok()) return reason = c.reason, false;
    CheckUuid(c, r.UUID());
    const auto& t = *r.RandomTeacherPo();
    const auto& s = t.RandomState();
    // The generator never leaves the all-zero state: every later draw would be the same.
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) c.Fail("the random state is all zero");
    auto teacherKnown = Ids<XTeacherVoCfgMgr, XFalseTeackerVoCfgMgr>();
    for (const auto& [level, weights] : t.TeacherLevels()) {
        // Starts at -1 so that a key stoi cannot read fails the range test below. Level 0 is
        // valid, while "03" reads as 3 and fails the text comparison.
        int32_t n = -1;
        try {
            n = std::stoi(level);
        } catch (const std::exception&) {
        }
        if (n < 0 || level != std::to_string(n)) c.Fail(fmt::format("teacher level \"{}\" is not a level", level));
        for (const auto& w : weights) {
            c.Known(w->TeacherID(), teacherKnown, "lottery teacher");
            // A pass value: drawn from a normal around 1 / share, so a rare one starts (or steps)
            // below zero; only a value that is not a number at all is damage.
            if (!std::isfinite(w->Weight()))
                c.Fail(fmt::format("teacher {} has lottery weight {}", w->TeacherID(), w->Weight()));
        }
    }
    reason = c.reason;
    return c.Ok();
}

template <typename T>
bool XSaveValidator::CheckText(const std::string& text, const T& record, int64_t now, std::string& reason) {
    // Counted on the raw text before parsing, so that a text nested too deeply is refused without
    // building its JSON tree.
    if (NestingDepth(text, MAX_DEPTH) > MAX_DEPTH) {
        reason = "the text nests deeper than any record";
        return false;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested next, instead of a throw.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        reason = "the text is not JSON";
        return false;
    }
    return Check(value, record, now, reason);
}

// The template's body is in this source file, so other files can link only to the instantiations
// listed here. A new record type needs its own Check overload and a line here.
template bool XSaveValidator::CheckText<XMainPo>(const std::string&, const XMainPo&, int64_t, std::string&);
template bool XSaveValidator::CheckText<XRoomPo>(const std::string&, const XRoomPo&, int64_t, std::string&);
template bool XSaveValidator::CheckText<XTaskPo>(const std::string&, const XTaskPo&, int64_t, std::string&);
template bool XSaveValidator::CheckText<XRandomPo>(const std::string&, const XRandomPo&, int64_t, std::string&);

// Counts open brackets and keeps the highest count: {"a":[1]} gives 2. With a limit of 16, the
// 17th open level returns 17 at once, so a result above the limit means "too deep" and not the
// full depth. Bracket kinds are not matched; that is left to the parser.
int XSaveValidator::NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets behind it stay uncounted. After an escaped backslash, the next
            // quote does end it.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
}
