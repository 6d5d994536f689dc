// Test fixture for the player-data layer: a fresh data folder, clean singletons, hooks,
// settings and application state, and helpers to start the data layer and read saves back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/save/TempDir.h"
#include "framework/save/VLEncrypt.h"
#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"
#include "game/userdata/XUserDataThread.h"

class UserDataFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        if (m_LogId) eng::Log::RemoveListener(m_LogId);
        Clean();
    }
    static void Clean() {
        eng::SingletonRegistry::ResetAll();
        eng::SceneManager::Reset();
        eng::Application::Get().Reset();
        XUserDataHooks::Reset();
        XCommandTable::Reset();
        eng::Settings::Clear();
        XSaveSettings::RegisterDefaults();
    }

    void StartData() { XDataManager::SP()->Init(nullptr, m_Dir.Str()); }
    // One pass of the scheduler, as the director runs it every frame.
    void Frame(float dt) { VLSchedule::SP()->Update(dt); }
    // Records the 64-bit first argument of every send of the event.
    void Listen(XEvent event, std::vector<std::pair<XEvent, int64_t>>& into) {
        if (!XEventManager::IsInitialised()) XEventManager::Init(XEvent::MaxNum);
        XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda(
                                    [&into, event](const VLArgs& a) { into.emplace_back(event, a.GetLong(0)); }),
                                event);
    }
    bool Flush() { return XDataManager::SP()->Writer()->Flush(std::chrono::seconds(5)); }

    // The decrypted text of a save file, read with the default key, independently of the store.
    std::string Plain(const std::string& name) const {
        auto text = VLEncrypt::DecryptToString(m_Dir.ReadBytes(name), XSaveSettings::DEFAULT_SAVE_KEY);
        return text.value_or("<does not decrypt>");
    }
    template <typename T> T ReadRecord(const std::string& name) const {
        T record;
        std::string error;
        EXPECT_TRUE(XUserDataJson::FromText(Plain(name), record, error)) << name << ": " << error;
        return record;
    }

    void CaptureErrors() {
        m_LogId = eng::Log::AddListener([this](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Error) m_Errors.push_back(text);
        });
    }
    bool Logged(const std::string& part) const {
        for (const auto& e : m_Errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    TempDir m_Dir;
    std::vector<std::string> m_Errors;
    int m_LogId = 0;
};
