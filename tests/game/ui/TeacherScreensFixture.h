// Fixture of the teacher and collection screen tests: the screen fixture (real player data, the
// shipped asset table, the canvas and pointer input) plus the shipped configuration tables and
// the economy's commands, so a tapped button runs the real rule and its CB_ answer reaches the
// screens. Frames also run the scheduler, as the director does.
#pragma once

#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIVo.h"
#include "game/config/XDBConfigManager.h"
#include "game/ui/UIScreenFixture.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/rule/XMaterialMgr.h"

class TeacherScreensFixture : public UIScreenFixture {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    void SetUp() override {
        UIScreenFixture::SetUp();
        XEconomySetup::Reset();
        XDBConfigManager::Init();
        AppLoad::LoadDBConfig();
        XEconomySetup::Install();
        StartData();
        for (XEvent e : {XEvent::UD_TeacherLottery, XEvent::UD_TeacherLotteryConfirm, XEvent::UD_TeacherReward,
                         XEvent::UD_TeacherUpgrade, XEvent::UD_TeacbookUpgrade}) {
            XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([this, e](const VLArgs& a) {
                                        m_Events.push_back({e, a});
                                    }),
                                    e);
        }
        VLEventManager::SP()->AddEvent(
            VLUIEvent::UIHide,
            VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) { m_Hides.push_back(a.GetInt(0)); }),
            this);
    }
    void TearDown() override {
        if (XDataManager::Exists() && XDataManager::SP()->Writer()) Flush();
        UIScreenFixture::TearDown();
        XEconomySetup::Reset();
    }

    // Frames with the scheduler pass the director would run after each.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Application::Get().RunFrame(DT);
            VLSchedule::SP()->Update(DT);
        }
    }
    static void TapAt(const eng::Component* c) {
        eng::InputSimulator::Tap(eng::UITree::ScreenPoint(c->GetGameObject()));
        while (!eng::InputSimulator::Idle()) Frames(1);
        Frames(1);
    }
    static bool RunUntil(const std::function<bool()>& pred, float seconds) {
        for (float t = 0; t < seconds; t += DT) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    static XMainUD& Main() { return *XMainDataMgr::MainUD(); }
    static void SetCertificates(int32_t n) {
        const int32_t have = XMaterialMgr::CertificateNum();
        if (n > have) XMaterialMgr::AddCertificate(n - have);
        if (n < have) XMaterialMgr::DelCertificate(have - n);
    }

    std::vector<int32_t> m_Hides;
};
