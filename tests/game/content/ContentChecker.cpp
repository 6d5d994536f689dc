/*
 * Checks the loaded game tables against one another, against the asset table and against the
 * sprite files, and gathers what does not fit as findings. Run clears the state of an earlier run
 * and calls the checks in a fixed order; they read the managers' singletons, so the tables and the
 * asset table have to be loaded beforehand. A check reports through add and goes on after a
 * problem, so one run yields a long list instead of the first fault. Sprite names end in
 * needSprite, directly or through needFigure, and the atlas contents are shared in m_Atlases.
 */
#include "game/content/ContentChecker.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/assets/VLAssetsMananger.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/config/XHelperVoCfgMgr.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"

namespace {

const char* const R_IDS = "ids the code names";
const char* const R1 = "rule 1 (arrivals)";
const char* const R2 = "rule 2 (teachers)";
const char* const R3 = "rule 3 (room)";
const char* const R4 = "rule 4 (work tasks)";
const char* const R5 = "rule 5 (recipes)";
const char* const R6 = "rule 6 (tokens)";
const char* const R7 = "rule 7 (skills and buffs)";
const char* const R8 = "rule 8 (guide)";
const char* const R9 = "rule 9 (school levels)";
const char* const R_ASSETS = "assets (sprites and figures)";

// The tutorial depends on these rows, so they are checked by id as well as by the general rules. A
// desk type times 1000 is the id of its default row: 10101 gives 10101000, 20101 gives 20101000.
constexpr int TUTORIAL_MONSTER = 10023;
constexpr int TUTORIAL_TEACHER = 20009;
constexpr int CLASSROOM_DESK = 10101;
constexpr int OFFICE_DESK = 20101;
constexpr int TEACBOOK_MAX_LEVEL = 5;

// The slot types of a new player's room.
const std::vector<int> SLOT_TYPES = {10101, 10102, 10103, 10104, 10105, 10106, 10201, 10301, 10401, 10402,
                                     10501, 10601, 10701, 10801, 10802, 20101, 20102, 20103, 20104, 20201,
                                     20301, 20401, 20501, 20601, 20701, 20702, 20703, 20704, 20801};

// A guide row may name only these steps and the triggers below. A new step has to be added here,
// and also to the later sets if it looks for an element, waits for a screen or works in group 1
// alone; otherwise those checks pass it by.
const std::set<std::string> STEPS = {
    "XDialogOpen",         "XDialogTxt",      "XDialogClose",  "XDialogImClose",  "XGuideMask",      "XGuideMaskB",
    "XGuideMaskPenetrate", "XMainStepA",      "XDeskStep",     "XOfficeDeskStep", "XFurnitureStep",  "XRoomChange",
    "XStopMonster",        "XRefreshMonster", "XTouchMonster", "XMonsterTime",    "XTouchGold",      "XCardStepA",
    "XCardStepB",          "XCardStepC",      "XCardStepD",    "XCardStepE",      "XBookCondition",  "XBookStepA",
    "XBookStepB",          "XBookStepC",      "XBookStepD",    "XGiveItem",       "XGiveCertificate"};
const std::set<std::string> TRIGGERS = {"GameStart", "UITrigger"};
// Steps that look for an element of their row's screen by its guide element id.
const std::set<std::string> ELEMENT_STEPS = {"XGuideMask", "XGuideMaskB", "XGuideMaskPenetrate", "XCardStepA",
                                             "XCardStepC", "XCardStepD",  "XBookStepA",          "XBookStepB",
                                             "XBookStepC", "XBookStepD"};
// Steps that wait for their row's screen without looking for an element.
const std::set<std::string> SCREEN_STEPS = {"XFurnitureStep", "XCardStepB", "XCardStepE"};
// The guide monster always hands control back to group 1.
const std::set<std::string> GROUP1_STEPS = {"XRefreshMonster", "XMonsterTime"};

// The same range as the UI views checkIds looks for, 50001 to 50029; a new view means changing
// both.
bool IsUIID(int id) { return id >= 50001 && id <= 50029; }
// Accepts -1, 0 to 3 and 100 to 105, so a value in the gap, such as 4 or 99, is reported.
bool IsAttr(int index) { return index == -1 || (index >= 0 && index <= 3) || (index >= 100 && index <= 105); }
bool IsDeskType(int type) { return type >= 10101 && type <= 10106; }
bool IsOfficeDeskType(int type) { return type >= 20101 && type <= 20104; }

std::string Str(int v) { return std::to_string(v); }

} // namespace

// Builds one line such as "[table 10013, row group 2 id 4] rule 8 (guide): ...". The emptiness
// test is needed because all_of is true for an empty string. A table name such as "atlas 30004"
// contains letters and is printed as it is, and an empty row is left out.
std::string ContentFinding::Message() const {
    // Tables are named by their id; atlases, figures and the asset table by what they are.
    const bool isTable =
        !table.empty() && std::all_of(table.begin(), table.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::string where = isTable ? "table " + table : table;
    if (!row.empty()) where += ", row " + row;
    return fmt::format("[{}] {}: {}", where, rule, text);
}

void ContentChecker::add(std::string table, std::string row, std::string rule, std::string text) {
    m_Findings.push_back({std::move(table), std::move(row), std::move(rule), std::move(text)});
}

// Clearing m_Findings lets the checker run again without repeating old findings; clearing
// m_Atlases makes it read the atlas files afresh. The order of the calls sets the order of the
// findings, and also who reads an atlas first: a cup figure in checkSchoolLevels can load atlas
// 30004 before checkAssets does, so problems within that file are then listed there.
std::vector<ContentFinding> ContentChecker::Run() {
    m_Findings.clear();
    m_Atlases.clear();
    checkIds();
    checkMonsters();
    checkTeachers();
    checkRoom();
    checkWorkTasks();
    checkRecipes();
    checkTokens();
    checkSkills();
    checkGuide();
    checkSchoolLevels();
    checkAssets();
    return m_Findings;
}

// Looks up ids written into the code, as opposed to ids that one table takes from another. It goes
// from registered assets to the rows the tutorial needs, then to market goods and slots.
void ContentChecker::checkIds() {
    auto* assets = VLAssetsMananger::SP();
    auto needAsset = [&](int id, int factroy, const std::string& what) {
        // Tables and atlases must be registered under the right factory, not just exist. A null
        // list for a factory counts as not found.
        const auto* items = assets->GetAllAssetsToFactroyID(factroy);
        bool found = items && std::any_of(items->begin(), items->end(),
                                          [id](const VLAssetItem* item) { return item->AssetID() == id; });
        if (!found)
            add("GlobalAssets", Str(id), R_IDS,
                fmt::format("{} {} is not registered under factory {}", what, id, factroy));
    };
    for (int id : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014,
                   10015, 11001, 11004})
        needAsset(id, VLAssetsMananger::FACTROY_DBCONFIG, "table");
    for (int id = 30001; id <= 30007; ++id) needAsset(id, VLAssetsMananger::FACTROY_ATLAS, "atlas");
    for (int id : {40001, 20001, 20002, 20003, 20005, 20006}) {
        if (!assets->Has(id)) add("GlobalAssets", Str(id), R_IDS, fmt::format("asset {} is not registered", id));
    }
    for (int id = 28001; id <= 28013; ++id)
        if (!assets->Has(id)) add("GlobalAssets", Str(id), R_IDS, fmt::format("sound {} is not registered", id));
    for (int id = 50001; id <= 50029; ++id)
        if (!assets->Has(id)) add("GlobalAssets", Str(id), R_IDS, fmt::format("UI view {} is not registered", id));

    if (!XMonsterVoCfgMgr::SP()->Has(TUTORIAL_MONSTER))
        add("10001", "", R_IDS, fmt::format("the tutorial's monster {} is missing", TUTORIAL_MONSTER));
    if (!XTeacherVoCfgMgr::SP()->Has(TUTORIAL_TEACHER))
        add("10004", "", R_IDS, fmt::format("the tutorial's teacher {} is missing", TUTORIAL_TEACHER));
    auto* materials = XMaterialVoCfgMgr::SP();
    for (int id : {9001, 9003, 9007, 9101, 9102, 9103, 9104, 9105, 9107, 9201, 9202})
        if (!materials->Has(id)) add("10005", "", R_IDS, fmt::format("material {} is missing", id));
    for (int id : {9003, 9007}) {
        // An absent row gives null and is skipped, as the loop above has already reported it.
        const auto* vo = materials->GetConfig(id);
        if (vo && vo->Type() != 0)
            add("10005", Str(id), R_IDS,
                fmt::format("a new player's research material has type {}, not 0 (Merge)", vo->Type()));
    }
    // A market good that is not a material would be sold as nothing.
    const auto& goods = XMarketVoCfgMgr::SP()->ItemTable();
    // Goods are a list in which an id may come twice, so a finding names the position of the row
    // instead of its id.
    for (size_t i = 0; i < goods.size(); ++i)
        if (!materials->Has(goods[i]->ID()))
            add("10009", "index " + std::to_string(i), R_IDS, fmt::format("good {} is not a material", goods[i]->ID()));
    if (XMarketSlotVoCfgMgr::SP()->Count() != 5)
        add("10008", "", R_IDS, fmt::format("{} market slots, expected 5", XMarketSlotVoCfgMgr::SP()->Count()));
}

// Each spawn level needs a monster that can come at the very start, which means one that asks for
// no prestige, no textbook and no task. An empty level is reported once and skipped, since it
// would fail the second test too.
void ContentChecker::checkMonsters() {
    auto* mgr = XMonsterVoCfgMgr::SP();
    for (int level = 0; level < XMonsterVoCfgMgr::SPAWN_LEVEL_NUM; ++level) {
        const auto& group = mgr->SpawnLevelGroup(level);
        if (group.empty()) {
            add("10001", "", R1, fmt::format("spawn level {} has no monster", level));
            continue;
        }
        bool open = std::any_of(group.begin(), group.end(), [](const XMonsterVo* vo) {
            return vo->Prestige() <= 0 && vo->Teacbook() <= 0 && !vo->Task();
        });
        if (!open) add("10001", "", R1, fmt::format("spawn level {} has no monster eligible at prestige 0", level));
    }
    for (const auto& [id, vo] : mgr->ItemTable()) {
        if (vo->Time() <= 0) add("10001", Str(id), R1, fmt::format("lesson time {} is not positive", vo->Time()));
        if (vo->Teacbook() > 0 && !XTeacbookVoCfgMgr::SP()->Has(vo->Teacbook()))
            add("10001", Str(id), R1,
                fmt::format("textbook {} does not exist, so the monster never arrives", vo->Teacbook()));
    }
}

// Checks the levels from both sides: a level without teachers is found through the groups, a
// teacher with a level such as 3 by going through the id table.
void ContentChecker::checkTeachers() {
    auto* mgr = XTeacherVoCfgMgr::SP();
    for (int level = 0; level < XTeacherVoCfgMgr::TEACHER_LEVEL_NUM; ++level)
        if (mgr->TeacherLevelGroup(level).empty())
            add("10004", "", R2, fmt::format("teacher level {} has no teacher", level));
    for (const auto& [id, vo] : mgr->ItemTable()) {
        if (vo->Upgrade().empty()) add("10004", Str(id), R2, "the teacher has no star upgrade");
        if (vo->Level() < 0 || vo->Level() > 2)
            add("10004", Str(id), R2, fmt::format("rarity level {} is not 0, 1 or 2", vo->Level()));
    }
}

// First compares the slot types in the table with SLOT_TYPES in both directions, then looks at
// each piece of furniture and follows its upgrade chain. A slot needs exactly one row with factory
// id 0 and a default row at type * 1000.
void ContentChecker::checkRoom() {
    auto* mgr = XFurnitureVoCfgMgr::SP();
    const auto& groups = mgr->TypeGroups();
    for (const auto& [type, group] : groups)
        if (std::find(SLOT_TYPES.begin(), SLOT_TYPES.end(), type) == SLOT_TYPES.end())
            add("10002", Str(group.front()->ID()), R3, fmt::format("slot type {} is not a slot of the room", type));
    for (int type : SLOT_TYPES) {
        const auto& group = mgr->GetGroup(type);
        if (group.empty()) {
            add("10002", "", R3, fmt::format("slot type {} has no furniture", type));
            continue;
        }
        auto empties =
            std::count_if(group.begin(), group.end(), [](const XFurnitureVo* vo) { return vo->FactroyID() == 0; });
        if (empties != 1)
            add("10002", "", R3,
                fmt::format("slot type {} has {} rows with factory id 0, expected exactly one", type, empties));
        if (!mgr->Has(type * 1000))
            add("10002", "", R3, fmt::format("slot type {} lacks its default row {}", type, type * 1000));
    }
    for (auto [type, factroy] : {std::pair{CLASSROOM_DESK, 1}, std::pair{OFFICE_DESK, 4}}) {
        const auto* vo = mgr->GetConfig(type * 1000);
        // A default row that is absent was reported in the loop above, so null is skipped here.
        if (vo && vo->FactroyID() != factroy)
            add("10002", Str(type * 1000), R3,
                fmt::format("the tutorial's desk starts with factory id {}, expected {}", vo->FactroyID(), factroy));
    }
    for (const auto& [id, vo] : mgr->ItemTable()) {
        // One row can break several of these tests. Factory id 4 in slot type 10101 gives two
        // findings, one because a classroom desk needs 1 and one because 4 belongs to types 20101
        // to 20104; factory id 0 passes in any slot.
        const int f = vo->FactroyID();
        if (f != 0 && f != 1 && f != 2 && f != 4)
            add("10002", Str(id), R3, fmt::format("factory id {} builds no furniture", f));
        if (f != 0 && IsDeskType(vo->Type()) && f != 1)
            add("10002", Str(id), R3, fmt::format("a classroom desk slot needs factory id 1, not {}", f));
        if (f != 0 && IsOfficeDeskType(vo->Type()) && f != 4)
            add("10002", Str(id), R3, fmt::format("an office desk slot needs factory id 4, not {}", f));
        if ((f == 1 && !IsDeskType(vo->Type())) || (f == 4 && !IsOfficeDeskType(vo->Type())))
            add("10002", Str(id), R3, fmt::format("factory id {} does not fit slot type {}", f, vo->Type()));
        // Follow the chain: it must stay within the slot, end, and rise in price and yield.
        std::set<int> seen = {id};
        const XFurnitureVo* cur = vo;
        // The set starts with the row's own id, and each step must add a new one, so the walk ends
        // even when the chain runs in a circle: 1, 2, 3, 2 stops at the second 2. A NextID of 0 or
        // less is the regular end.
        while (cur->NextID() > 0) {
            const XFurnitureVo* next = mgr->GetConfig(cur->NextID());
            if (!next) {
                add("10002", Str(cur->ID()), R3, fmt::format("nextID {} does not exist", cur->NextID()));
                break;
            }
            if (next->Type() != cur->Type()) {
                add("10002", Str(cur->ID()), R3,
                    fmt::format("nextID {} belongs to slot type {}, not {}", next->ID(), next->Type(), cur->Type()));
                break;
            }
            if (!seen.insert(next->ID()).second) {
                add("10002", Str(id), R3, fmt::format("the nextID chain loops back to {}", next->ID()));
                break;
            }
            // Only the first step is compared, because each row starts a walk of its own and its
            // link would otherwise be reported again from every earlier row. The price must go up
            // strictly; prestige and income may stay equal. A step from 100 (+5, +7) to 200 (+5,
            // +7) passes, one to a price of 100 does not.
            if (cur == vo && (next->Gold() <= cur->Gold() || next->AddPrestige() < cur->AddPrestige() ||
                              next->Income() < cur->Income()))
                add("10002", Str(id), R3,
                    fmt::format("the chain does not rise: {} costs {} (+{} prestige, +{} income) after {} (+{}, +{})",
                                next->ID(), next->Gold(), next->AddPrestige(), next->Income(), cur->Gold(),
                                cur->AddPrestige(), cur->Income()));
            cur = next;
        }
    }
}

void ContentChecker::checkWorkTasks() {
    auto* mgr = XWorkTaskVoCfgMgr::SP();
    std::set<int> levels;
    for (const auto& [id, vo] : mgr->ItemTable()) {
        levels.insert(vo->Level());
        if (vo->Items().size() != vo->ItemsNum().size())
            add("10010", Str(id), R4, fmt::format("{} items but {} counts", vo->Items().size(), vo->ItemsNum().size()));
        if (vo->Items().size() > 2) add("10010", Str(id), R4, "more than two reward items (the work panel shows two)");
        for (int item : vo->Items())
            if (!XMaterialVoCfgMgr::SP()->Has(item))
                add("10010", Str(id), R4, fmt::format("reward item {} is not a material", item));
        if (vo->Time() <= 0) add("10010", Str(id), R4, fmt::format("time {} is not positive", vo->Time()));
    }
    for (int level = 0; level <= 4; ++level) {
        const auto& group = mgr->WorkTaskLevelGroup(level);
        if (group.empty()) {
            add("10010", "", R4, fmt::format("task level {} has no task", level));
            continue;
        }
        if (std::none_of(group.begin(), group.end(), [](const XWorkTaskVo* vo) { return vo->LockValue() == 0; }))
            add("10010", "", R4, fmt::format("task level {} has no task with lockValue 0", level));
    }
    if (!levels.empty()) {
        // The set is sorted and free of duplicates, so it runs from 0 to top without gaps exactly
        // when it starts at 0 and has top + 1 entries. Levels 0 to 4 and 6 give six entries where
        // seven are needed. The loop above would not notice that gap, as it stops at 4.
        const int top = *levels.rbegin();
        if (*levels.begin() != 0 || static_cast<int>(levels.size()) != top + 1)
            add("10010", "", R4,
                fmt::format("task levels are not contiguous from 0 (highest {}, {} distinct)", top, levels.size()));
    }
}

void ContentChecker::checkRecipes() {
    auto* merge = XTeacbookMergeVoCfgMgr::SP();
    auto* books = XTeacbookVoCfgMgr::SP();
    auto* materials = XMaterialVoCfgMgr::SP();
    for (const auto& [id, vo] : merge->ItemTable()) {
        // The lookup keeps the material order, with no fallback to the swapped pair, so the
        // smaller id has to come first. A recipe stored as 9007 + 9003 is reported; two equal ids
        // pass.
        if (vo->Material1() > vo->Material2())
            add("10007", Str(id), R5,
                fmt::format("material1 {} is greater than material2 {}; the lookup would never find it",
                            vo->Material1(), vo->Material2()));
        for (int m : {vo->Material1(), vo->Material2()})
            if (!materials->Has(m)) add("10007", Str(id), R5, fmt::format("material {} does not exist", m));
        // -1 stands for any teacher and needs no row.
        if (vo->Teacher() != -1 && !XTeacherVoCfgMgr::SP()->Has(vo->Teacher()))
            add("10007", Str(id), R5, fmt::format("teacher {} does not exist", vo->Teacher()));
        if (!books->Has(vo->Teacbook()))
            add("10007", Str(id), R5, fmt::format("textbook {} does not exist", vo->Teacbook()));
    }
    for (const auto& [id, vo] : books->ItemTable()) {
        // A book and its recipe must point at each other. The second test is an else-if because a
        // recipe that was not found has no textbook to compare.
        const auto* formula = merge->GetConfig(vo->FormulaID());
        if (!formula)
            add("10006", Str(id), R5, fmt::format("formulaID {} names no recipe", vo->FormulaID()));
        else if (formula->Teacbook() != id)
            add("10006", Str(id), R5,
                fmt::format("formulaID {} makes textbook {}, not this one", vo->FormulaID(), formula->Teacbook()));
        if (static_cast<int>(vo->Upgrade().size()) != TEACBOOK_MAX_LEVEL)
            add("10006", Str(id), R5,
                fmt::format("{} upgrade entries, expected {}", vo->Upgrade().size(), TEACBOOK_MAX_LEVEL));
        if (vo->Level() < 1 || vo->Level() > 5)
            add("10006", Str(id), R5, fmt::format("colour level {} is not 1-5", vo->Level()));
    }
    // The tutorial researches 9003 + 9007 with its teacher at zero stars.
    XTeacbookMergeFindVo find;
    find.Material1 = 9003;
    find.Material2 = 9007;
    find.Teacher = TUTORIAL_TEACHER;
    find.TeacherLevel = 0;
    // Searches by combination, not by id. A recipe for any teacher counts too, unless teacher
    // 20009 has recipes for this pair that cover other levels alone, since the search does not
    // fall back then.
    if (!merge->GetConfig(find))
        add("10007", "", R5, "no recipe 9003 + 9007 for the tutorial's teacher 20009 at 0 stars");
}

// Checks the ownership from both ends: a token names an owner that must list it, and the tokens
// listed by monsters and teachers must exist.
void ContentChecker::checkTokens() {
    auto* tokens = XTokenVoCfgMgr::SP();
    auto* monsters = XMonsterVoCfgMgr::SP();
    auto* teachers = XTeacherVoCfgMgr::SP();
    for (const auto& [id, vo] : tokens->ItemTable()) {
        // Stays null when the owner is absent or ownType is unknown, so such a token gets one
        // finding and is not also blamed for being unlisted.
        const std::vector<int32_t>* list = nullptr;
        if (vo->OwnType() == 0) {
            if (const auto* m = monsters->GetConfig(vo->OwnID()))
                list = &m->Token();
            else
                add("10003", Str(id), R6, fmt::format("owner monster {} does not exist", vo->OwnID()));
        } else if (vo->OwnType() == 1) {
            if (const auto* t = teachers->GetConfig(vo->OwnID()))
                list = &t->Token();
            else
                add("10003", Str(id), R6, fmt::format("owner teacher {} does not exist", vo->OwnID()));
        } else {
            add("10003", Str(id), R6, fmt::format("ownType {} is neither 0 (monster) nor 1 (teacher)", vo->OwnType()));
        }
        if (list && std::find(list->begin(), list->end(), id) == list->end())
            add("10003", Str(id), R6,
                fmt::format("its owner {} does not list it, so it can never be gained", vo->OwnID()));
    }
    for (const auto& [id, vo] : monsters->ItemTable())
        for (int t : vo->Token())
            if (!tokens->Has(t)) add("10001", Str(id), R6, fmt::format("token {} does not exist", t));
    for (const auto& [id, vo] : teachers->ItemTable())
        for (int t : vo->Token())
            if (!tokens->Has(t)) add("10004", Str(id), R6, fmt::format("token {} does not exist", t));
}

// A monster leads to a skill and a skill to a buff; the links are checked along with the ranges of
// the type numbers. A monster's skill id of 0 or less means none and is passed over.
void ContentChecker::checkSkills() {
    auto* skills = XSkillVoCfgMgr::SP();
    auto* buffs = XBuffVoCfgMgr::SP();
    for (const auto& [id, vo] : skills->ItemTable()) {
        if (vo->FactroyID() < 1 || vo->FactroyID() > 6)
            add("10011", Str(id), R7, fmt::format("factroyID {} is not a skill class (1-6)", vo->FactroyID()));
        if (!buffs->Has(vo->BuffID())) add("10011", Str(id), R7, fmt::format("buff {} does not exist", vo->BuffID()));
        if (vo->ExeType() != 0 && vo->ExeType() != 1)
            add("10011", Str(id), R7, fmt::format("exeType {} is not 0 or 1", vo->ExeType()));
    }
    for (const auto& [id, vo] : buffs->ItemTable()) {
        if (!IsAttr(vo->AttrType1()))
            add("10012", Str(id), R7, fmt::format("attrType1 {} is not an attribute index", vo->AttrType1()));
        if (!IsAttr(vo->AttrType2()))
            add("10012", Str(id), R7, fmt::format("attrType2 {} is not an attribute index", vo->AttrType2()));
        if (vo->FactroyID() != 1)
            add("10012", Str(id), R7, fmt::format("factroyID {} is not a buff class (1)", vo->FactroyID()));
        if (vo->ChangeType() != 0 && vo->ChangeType() != 1)
            add("10012", Str(id), R7,
                fmt::format("changeType {} is neither Add (0) nor Overlay (1)", vo->ChangeType()));
    }
    for (const auto& [id, vo] : XMonsterVoCfgMgr::SP()->ItemTable())
        if (vo->SkillID() > 0 && !skills->Has(vo->SkillID()))
            add("10001", Str(id), R7, fmt::format("skill {} does not exist", vo->SkillID()));
}

// Each guide group is checked twice: row by row for names and ids, and then along the nextID chain
// from its first row, for loops and for the order of steps.
void ContentChecker::checkGuide() {
    for (const auto& [group, rows] : XGuideVoCfgMgr::SP()->ItemTable()) {
        // Copies group through an init-capture, since C++17 does not let a lambda capture a
        // structured binding directly.
        auto where = [group = group](int id) { return fmt::format("group {} id {}", group, id); };
        const XGuideVo* first = rows.begin()->second;
        if (first->TriggerID().empty()) add("10013", where(first->ID()), R8, "the group's first row has no trigger");
        for (const auto& [id, vo] : rows) {
            if (!STEPS.count(vo->StepID()))
                add("10013", where(id), R8, fmt::format("stepID \"{}\" is not registered", vo->StepID()));
            if (!vo->TriggerID().empty() && !TRIGGERS.count(vo->TriggerID()))
                add("10013", where(id), R8, fmt::format("triggerID \"{}\" is not registered", vo->TriggerID()));
            if (vo->TriggerID() == "UITrigger" && !IsUIID(vo->UIID()))
                add("10013", where(id), R8, fmt::format("a UITrigger row needs a UI id, not {}", vo->UIID()));
            if (vo->NextID() > 0 && !rows.count(vo->NextID()))
                add("10013", where(id), R8, fmt::format("nextID {} is not in the group", vo->NextID()));
            // A saveID of -1 is left out of the check. Any other one must point at a row of the
            // same group that carries a trigger, as a restart resumes through it.
            if (vo->IsSave() && vo->SaveID() != -1) {
                auto saved = rows.find(vo->SaveID());
                if (saved == rows.end())
                    add("10013", where(id), R8, fmt::format("saved id {} is not in the group", vo->SaveID()));
                else if (saved->second->TriggerID().empty())
                    add("10013", where(id), R8,
                        fmt::format("saved id {} has no trigger, so a restart there never resumes", vo->SaveID()));
            }
            // Whether the screen carries the element is checked on the built screens
            // (XGuideElementIdsTest); here only that the row names a screen.
            if (ELEMENT_STEPS.count(vo->StepID()) && !IsUIID(vo->UIID()))
                add("10013", where(id), R8,
                    fmt::format("{} looks for an element of screen {}, which is not a UI id", vo->StepID(),
                                vo->UIID()));
            if (SCREEN_STEPS.count(vo->StepID()) && !IsUIID(vo->UIID()))
                add("10013", where(id), R8,
                    fmt::format("{} waits for screen {}, which is not a UI id", vo->StepID(), vo->UIID()));
            if (GROUP1_STEPS.count(vo->StepID()) && group != 1)
                add("10013", where(id), R8,
                    fmt::format("{} only works in group 1, the group the guide monster advances", vo->StepID()));
        }
        // Walk the group from its first row: the chain must end, and the guide monster must exist
        // before the steps that tap it or wait for it.
        std::set<int> seen;
        // Turns true once the walk passes XRefreshMonster. What counts is the order of the nextID
        // links, not of the ids: a group that goes 1, 3, 2 and makes the monster in row 2 is
        // reported if row 3 taps it.
        bool monster = false;
        for (const XGuideVo* cur = first; cur;) {
            if (!seen.insert(cur->ID()).second) {
                add("10013", where(cur->ID()), R8, "the nextID chain loops");
                break;
            }
            if (cur->StepID() == "XRefreshMonster") monster = true;
            if ((cur->StepID() == "XTouchMonster" || cur->StepID() == "XMonsterTime") && !monster)
                add("10013", where(cur->ID()), R8,
                    fmt::format("{} runs before XRefreshMonster made the guide monster", cur->StepID()));
            if (cur->NextID() <= 0) break;
            auto next = rows.find(cur->NextID());
            // A nextID outside the group was reported in the row loop, so the walk just ends. Rows
            // that the chain does not reach are not looked at here.
            cur = next == rows.end() ? nullptr : next->second;
        }
    }
}

void ContentChecker::checkSchoolLevels() {
    auto* mgr = XSchoolLevelVoCfgMgr::SP();
    if (mgr->Count() == 0) {
        add("10015", "", R9, "there are no school levels");
        // Without this return the access to index 0 below would read past the end of an empty
        // table.
        return;
    }
    if (mgr->ItemTable()[0]->LevelPrestige() != 0)
        add("10015", "index 0", R9,
            fmt::format("level 0 needs {} prestige, not 0", mgr->ItemTable()[0]->LevelPrestige()));
    // Equal values are reported too, so requirements of 0, 100, 100 give a finding for index 2.
    for (int i = 1; i < mgr->Count(); ++i)
        if ((*mgr)[i]->LevelPrestige() <= (*mgr)[i - 1]->LevelPrestige())
            add("10015", "index " + std::to_string(i), R9,
                fmt::format("needs {} prestige, not more than level {} ({})", (*mgr)[i]->LevelPrestige(), i - 1,
                            (*mgr)[i - 1]->LevelPrestige()));
    for (int i = 0; i < mgr->Count(); ++i) {
        const int cup = (*mgr)[i]->AssetsID();
        // An unregistered cup is reported once here; needFigure is called for registered ones,
        // where it can still find that the factory is another.
        if (!VLAssetsMananger::SP()->Has(cup))
            add("10015", "index " + std::to_string(i), R9,
                fmt::format("cup picture {} is not a registered asset", cup));
        else
            needFigure(cup, VLAssetsMananger::FACTROY_SPRITE, 30004, "10015", "index " + std::to_string(i));
    }
}

// Fills the name set of an atlas once per run. The entry is created before the file is read, so an
// absent or malformed atlas is reported a single time; its set then stays empty, and each sprite
// looked for in it gives a finding of its own.
void ContentChecker::loadAtlas(int atlasID) {
    if (m_Atlases.count(atlasID)) return;
    auto& names = m_Atlases[atlasID];
    const std::string table = "atlas " + Str(atlasID);
    auto text = m_Reader(fmt::format("atlas/{}.json", atlasID));
    if (!text) {
        add(table, "", R_ASSETS, "the atlas file is missing");
        return;
    }
    // With exceptions turned off, parse returns a discarded value for broken text, which the next
    // line tests before it looks for members.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("sprites") || !json["sprites"].is_object()) {
        add(table, "", R_ASSETS, "the atlas is not an object with \"sprites\"");
        return;
    }
    for (const auto& [name, sprite] : json["sprites"].items()) {
        // The three tests add up as 0 or 1 each: emoji together with shape gives 2 and is
        // reported, and so is 0. The name is kept either way, so rows that use the sprite are not
        // reported as well.
        int sources = sprite.contains("emoji") + sprite.contains("shape") + sprite.contains("image");
        if (sources != 1) add(table, name, R_ASSETS, "a sprite needs exactly one of emoji, shape or image");
        names.insert(name);
    }
}

// The table, row and what arguments describe who asks for the sprite, so the finding points to the
// row that uses it and not to the atlas. loadAtlas has to run first, as it fills the set that is
// searched.
void ContentChecker::needSprite(int atlasID, const std::string& name, const std::string& table, const std::string& row,
                                const std::string& what) {
    loadAtlas(atlasID);
    if (!m_Atlases[atlasID].count(name))
        add(table, row, R_ASSETS, fmt::format("{} \"{}\" is not in atlas {}", what, name, atlasID));
}

// Follows a figure from its asset id to the item registered under the given factory, then to the
// JSON file at its path and on to the sprite named there. A lookup that fails ends the walk, as
// the next one needs its result.
void ContentChecker::needFigure(int assetID, int factroyID, int atlasID, const std::string& table,
                                const std::string& row) {
    const auto* items = VLAssetsMananger::SP()->GetAllAssetsToFactroyID(factroyID);
    const VLAssetItem* item = nullptr;
    if (items)
        for (const auto* it : *items)
            if (it->AssetID() == assetID) item = it;
    if (!item) {
        add(table, row, R_ASSETS, fmt::format("asset {} is not registered under factory {}", assetID, factroyID));
        return;
    }
    auto text = m_Reader(item->Path() + ".json");
    if (!text) {
        add(table, row, R_ASSETS, fmt::format("asset {} has no figure file {}.json", assetID, item->Path()));
        return;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("sprite") || !json["sprite"].contains("atlas") ||
        !json["sprite"].contains("name") || !json.contains("size")) {
        add(table, row, R_ASSETS, fmt::format("figure {} lacks sprite.atlas, sprite.name or size", assetID));
        return;
    }
    // A wrong atlas does not end the check: the sprite is then looked up in the atlas the figure
    // names, not in the expected one. dump() prints the value whatever its JSON type.
    if (json["sprite"]["atlas"] != atlasID)
        add(table, row, R_ASSETS,
            fmt::format("figure {} draws from atlas {}, expected {}", assetID, json["sprite"]["atlas"].dump(),
                        atlasID));
    needSprite(json["sprite"]["atlas"].get<int>(), json["sprite"]["name"].get<std::string>(), table, row,
               fmt::format("figure {} sprite", assetID));
}

void ContentChecker::checkAssets() {
    for (const auto& [id, vo] : XFurnitureVoCfgMgr::SP()->ItemTable()) {
        needSprite(30001, vo->Icon(), "10002", Str(id), "icon");
        needFigure(vo->AssetID(), 1000, 30001, "10002", Str(id));
    }
    // Shared by tables 10001 and 11001, which have the same record type; name decides which table
    // a finding is blamed on. The teachers lambda below does the same for 10004 and 11004.
    auto monsters = [&](const std::map<int32_t, const XMonsterVo*>& table, const std::string& name) {
        for (const auto& [id, vo] : table) {
            needSprite(30002, vo->IconUrl(), name, Str(id), "iconUrl");
            needFigure(vo->AssetID(), 2000, 30002, name, Str(id));
        }
    };
    monsters(XMonsterVoCfgMgr::SP()->ItemTable(), "10001");
    monsters(XFalseMonsterVoCfgMgr::SP()->ItemTable(), "11001");
    auto teachers = [&](const std::map<int32_t, const XTeacherVo*>& table, const std::string& name) {
        for (const auto& [id, vo] : table) {
            needSprite(30005, vo->IconUrl(), name, Str(id), "iconUrl");
            needSprite(30005, vo->ChipUrl(), name, Str(id), "chipUrl");
            needSprite(30007, vo->CardUrl(), name, Str(id), "cardUrl");
            needFigure(vo->AssetID(), 3000, 30005, name, Str(id));
        }
    };
    teachers(XTeacherVoCfgMgr::SP()->ItemTable(), "10004");
    teachers(XFalseTeackerVoCfgMgr::SP()->ItemTable(), "11004");
    for (const auto& [id, vo] : XTokenVoCfgMgr::SP()->ItemTable())
        needSprite(30003, vo->IconUrl(), "10003", Str(id), "iconUrl");
    for (const auto& [id, vo] : XMaterialVoCfgMgr::SP()->ItemTable()) {
        needSprite(30004, vo->IconUrl(), "10005", Str(id), "iconUrl");
        needSprite(30004, vo->WorkTaskIcon(), "10005", Str(id), "workTaskIcon");
    }
    for (const auto& [id, vo] : XTeacbookVoCfgMgr::SP()->ItemTable())
        needSprite(30006, vo->IconUrl(), "10006", Str(id), "iconUrl");
    // These names come from the code and not from a table row, so the finding has no row and names
    // the atlas itself.
    for (const char* name : {"Element-jb", "WElement-jb", "Prestige"})
        needSprite(30004, name, "atlas 30004", "", "sprite");
}
