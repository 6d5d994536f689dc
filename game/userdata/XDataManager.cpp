#include "game/userdata/XDataManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/save/VLSaveData.h"
#include "game/launch/GameSettings.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataThread.h"

XDataManager::XDataManager() = default;

XDataManager::~XDataManager() {
    auto& app = eng::Application::Get();
    if (m_StageId) app.RemoveStageHandler(m_StageId);
    if (m_LifecycleId) app.RemoveLifecycleListener(m_LifecycleId);
    if (m_Writer) m_Writer->Stop(XSaveSettings::FlushTimeout());
    Main = nullptr;
    DeviceID.clear();
}

bool XDataManager::AcquireDataFolder(const std::string& dataDir, std::string& error) {
    if (m_FolderLock.Held()) return true;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = fmt::format("cannot create the data folder {}: {}", dataDir, ec.message());
        return false;
    }
    if (!m_FolderLock.Acquire(dataDir)) {
        error = m_FolderLock.Error();
        return false;
    }
    return true;
}

std::string XDataManager::LocalDeviceID(const std::string& dataDir) {
    const auto path = std::filesystem::path(dataDir) / DEVICE_ID_FILE;
    {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && id.size() == 32) return id;
    }
    uint8_t bytes[16];
    eng::Random::CryptoBytes(bytes, sizeof bytes);
    std::string id;
    for (uint8_t b : bytes) id += fmt::format("{:02x}", b);
    std::ofstream out(path, std::ios::trunc);
    out << id << "\n";
    if (!out) eng::Log::Warn("cannot keep the device id in {}", path.string());
    return id;
}

void XDataManager::Init(XGameManager* userDataLogic) { Init(userDataLogic, GameSettings::DataDir()); }

void XDataManager::Init(XGameManager* userDataLogic, const std::string& dataDir) {
    std::string error;
    if (!AcquireDataFolder(dataDir, error)) {
        if (m_FolderLock.Error().empty()) throw std::runtime_error(error);
        throw XDataFolderInUse(error);
    }
    m_DataDir = dataDir;

    // 1-2: the logic, the device id and the writer thread.
    Main = userDataLogic;
    DeviceID = XUserDataHooks::DeviceID ? XUserDataHooks::DeviceID() : LocalDeviceID(dataDir);
    m_Writer = std::make_unique<XUserDataThread>(VLSaveData::SP());
    m_Writer->Start();

    // 3: the command table.
    initCommand();

    // 4: the save store, cleared of writes a killed process left unfinished, then the records.
    VLSaveData::SP()->Init(dataDir, XSaveSettings::Key());
    VLSaveData::SP()->CleanTemporaryFiles();
    auto& app = eng::Application::Get();
    m_StageId = app.AddStageHandler(eng::FrameStage::Animation, [this](float dt) { RunSaveChecks(dt); });
    XMainDataMgr::SP()->Init();
    XRoomDataMgr::SP()->Init();
    XTaskDataMgr::SP()->Init();
    XRandomDataMgr::SP()->Init();

    // Pending saves reach the disk before the game is suspended or ends (also on SIGTERM and
    // SIGINT, which end the main loop and run the quit listeners).
    eng::LifecycleListener listener;
    listener.onPause = [this](bool paused) {
        if (paused) FlushAll();
    };
    listener.onQuit = [this] { FlushAll(); };
    m_LifecycleId = app.AddLifecycleListener(std::move(listener));

    // 5: the rule managers.
    if (XUserDataHooks::StartRuleManagers) XUserDataHooks::StartRuleManagers();
}

void XDataManager::initCommand() {
    int bound = XCommandTable::BindAll();
    eng::Log::Debug("{} of {} commands bound", bound, XCommandTable::Rows().size());
}

void XDataManager::CalculateTimeData() {
    if (XUserDataHooks::CalculateOfflineMonsters) XUserDataHooks::CalculateOfflineMonsters();
    if (XUserDataHooks::RunClockTick) XUserDataHooks::RunClockTick();
}

void XDataManager::SaveData(XUserData userData) {
    if (!m_Writer) throw std::logic_error("XDataManager::SaveData before Init");
    m_Writer->SaveData(std::move(userData));
}

bool XDataManager::FlushAll() {
    if (!m_Writer) return true;
    for (auto& c : m_SaveChecks) c.fn();
    bool ok = m_Writer->Flush(XSaveSettings::FlushTimeout());
    if (!ok) eng::Log::Error("[ERROR] not every save could be written before the deadline");
    return ok;
}

int XDataManager::AddSaveCheck(std::function<void()> check, float interval, int priority) {
    int id = m_NextCheckId++;
    SaveCheck c{id, std::move(check), interval, priority, 0.0f};
    auto at = std::upper_bound(m_SaveChecks.begin(), m_SaveChecks.end(), priority,
                               [](int p, const SaveCheck& s) { return p < s.priority; });
    m_SaveChecks.insert(at, std::move(c));
    return id;
}

void XDataManager::RemoveSaveCheck(int id) {
    m_SaveChecks.erase(
        std::remove_if(m_SaveChecks.begin(), m_SaveChecks.end(), [id](const SaveCheck& s) { return s.id == id; }),
        m_SaveChecks.end());
}

void XDataManager::RunSaveChecks(float dt) {
    auto checks = m_SaveChecks; // a check may add or remove checks
    for (auto& c : checks) {
        auto it = std::find_if(m_SaveChecks.begin(), m_SaveChecks.end(), [&](const SaveCheck& s) { return s.id == c.id; });
        if (it == m_SaveChecks.end()) continue;
        if (it->interval > 0.0f) {
            it->elapsed += dt;
            if (it->elapsed + 1e-6f < it->interval) continue;
            it->elapsed -= it->interval;
            if (it->elapsed > it->interval) it->elapsed = 0.0f; // a long stall runs the check once
        }
        c.fn();
    }
}
