// Fixture of the tutorial tests: the teacher-screens fixture (real player data and commands, the
// shipped tables and asset table, the canvas and pointer input, frames that run the scheduler)
// plus the routine host the guide's one-frame waits run on, the guide's registrations, and a
// guide table of the test's own. Steps "TStep" (waits to be advanced) and "TNow" (ends inside
// Execute) record every run and destroy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RoutineHost.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/input/VLInputModule.h"
#include "game/config/XGuideVo.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/guide/XGuideFactroy.h"
#include "game/guide/XGuideItem.h"
#include "game/guide/XGuideManager.h"
#include "game/guide/XGuideStep.h"
#include "game/guide/XGuideStepKit.h"
#include "game/ui/TeacherScreensFixture.h"

struct GuideLog {
    std::vector<std::string> lines; // "run g.i" / "end g.i", in order
    std::vector<int64_t> runFrames; // frame of each run
};

class XGuideTestStep : public XGuideStep {
public:
    explicit XGuideTestStep(GuideLog* log, bool now) : m_Log(log), m_Now(now) {}
    void Execute() override {
        m_Log->lines.push_back("run " + Key());
        m_Log->runFrames.push_back(eng::Time::FrameCount());
        if (m_Now) NextStep();
    }
    void onDestroy() override { m_Log->lines.push_back("end " + Key()); }

private:
    std::string Key() const { return std::to_string(m_GuideVo->Group()) + "." + std::to_string(m_GuideVo->ID()); }
    GuideLog* m_Log;
    bool m_Now;
};

// Reaches the loaded guide rows so that a test can load its own table over the shipped one (the
// managers load once in the game). A member pointer taken in a derived class may be applied to
// the base object.
struct GuideTableAccess : XGuideVoCfgMgr {
    static auto Rows() { return &GuideTableAccess::m_ItemTable; }
};

class GuideFixture : public TeacherScreensFixture {
protected:
    void SetUp() override {
        TeacherScreensFixture::SetUp();
        m_Host = eng::GameObject::Create("GuideRoutines");
        VLRoutineManager::Create(m_Host->AddComponent<eng::RoutineHost>());
        XGuideFactroy::Init();
        GuideLog* log = &m_Log;
        XGuideManager::SP()->RegisterGuideStep("TStep", [log] { return std::make_unique<XGuideTestStep>(log, false); });
        XGuideManager::SP()->RegisterGuideStep("TNow", [log] { return std::make_unique<XGuideTestStep>(log, true); });
        VLEventManager::SP()->AddEvent(VLUIEvent::UICreate,
                                       VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) {
                                           m_Creates.push_back(a.GetInt(0));
                                       }),
                                       this);
        VLEventManager::SP()->AddEvent(VLUIEvent::UIDestory,
                                       VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) {
                                           m_Destroys.push_back(a.GetInt(0));
                                       }),
                                       this);
        CaptureErrors();
    }
    void TearDown() override {
        XGuideStepKit::ResetBan();
        TeacherScreensFixture::TearDown();
    }

    // Replaces the guide table with rows given as JSON objects (the table's own columns).
    static void Table(const std::string& rows) {
        VLTextAsset text("10013", "[" + rows + "]");
        (XGuideVoCfgMgr::SP()->*GuideTableAccess::Rows()).clear();
        ASSERT_TRUE(XGuideVoCfgMgr::SP()->Init(&text));
    }
    static std::string Row(int group, int id, int next, const std::string& step, const std::string& trigger = "",
                           bool save = false, int saveID = 0, int uiid = 0, int guideID = 0,
                           const std::string& content = "", bool isAuto = false) {
        return fmt::format(R"({{"id": {}, "group": {}, "isSave": {}, "saveID": {}, "isAuto": {}, "nextID": {},
            "uiid": {}, "uiGuideID": {}, "triggerID": "{}", "stepID": "{}", "templateID": 0, "content": "{}"}})",
                           id, group, save ? "true" : "false", saveID, isAuto ? "true" : "false", next, uiid, guideID,
                           trigger, step, content);
    }
    static void SaveGuide(const std::string& group, int32_t id) { Main().UpdateGuide(group, id); }
    static int32_t Saved(int32_t group) {
        auto it = Main().Guides().find(std::to_string(group));
        return it == Main().Guides().end() ? 0 : it->second;
    }
    static XGuideItem* Item(int32_t group) { return XGuideManager::SP()->FindItem(group); }
    static int32_t CurRow(int32_t group) {
        XGuideItem* item = Item(group);
        return item && item->CurStep() && item->CurStep()->GuideVo() ? item->CurStep()->GuideVo()->ID() : 0;
    }
    static void RoomStart() { XEventManager::SendEvent(XEvent::Room_Start, VLArgs()); }
    static bool Banned() {
        auto* input = m_InputModule();
        return input && input->Ban();
    }
    static VLInputModule* m_InputModule() {
        eng::GameObject* go = eng::GameObject::Find("VLDirectorGo");
        return go ? go->GetComponent<VLInputModule>() : nullptr;
    }
    bool Ran(const std::string& key) const {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), "run " + key) != m_Log.lines.end();
    }

    GuideLog m_Log;
    eng::GameObject* m_Host = nullptr;
    std::vector<int32_t> m_Creates, m_Destroys;
};
