// Fixture of the growth screens' tests: the screen fixture (canvas, input module, asset table,
// fresh player data) plus the shipped tables, the economy's commands bound, and a video answer
// the test controls (the ad name asked for is recorded; the answer is given at once).
#pragma once

#include <string>
#include <vector>

#include "game/config/XDBConfigManager.h"
#include "game/launch/AppLoad.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/video/XVideoRequest.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XEconomySetup.h"

class ProgressionFixture : public UIScreenFixture {
protected:
    void SetUp() override {
        UIScreenFixture::SetUp();
        XDBConfigManager::Init();
        AppLoad::LoadDBConfig();
        XEconomySetup::Install();
        StartData();
        XVideoRequest::SetProvider([this](const std::string& name, XVideoRequest::Callback done) {
            m_Videos.push_back(name);
            if (done) done(m_VideoWatched);
        });
    }
    void TearDown() override {
        XVideoRequest::SetProvider(nullptr);
        XEconomySetup::Reset();
        UIScreenFixture::TearDown();
    }

    static XMainUD& Main() { return *XMainDataMgr::MainUD(); }
    static XRoomUD& Room() { return *XRoomDataMgr::RoomUD(); }
    static void SetGold(int64_t gold) { Main().CalculateGold(gold - Main().Gold()); }
    static void SetPrestige(int64_t prestige) { Main().CalculatePrestige(prestige - Main().Prestige()); }

    std::vector<std::string> m_Videos;
    bool m_VideoWatched = true;
};
