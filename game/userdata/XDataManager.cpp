#include "game/userdata/XDataManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/director/VLDirector.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/VLFileSystem.h"
#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/GameSettings.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataThread.h"

// The store is made first so that it outlives this manager (singletons end in reverse order of
// creation) and the writer never writes through an ended store.
XDataManager::XDataManager() { VLSaveData::SP(); }

XDataManager::~XDataManager() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    auto& app = eng::Application::Get();
    if (m_LifecycleId) app.RemoveLifecycleListener(m_LifecycleId);
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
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
    struct stat st {};
    if (::stat(dataDir.c_str(), &st) == 0 && (st.st_mode & S_IWOTH))
        eng::Log::Warn("the data folder {} is writable by every user of this machine; anyone can change or replace "
                       "the saves (chmod o-w {})",
                       dataDir, dataDir);
    return true;
}

std::string XDataManager::LocalDeviceID(const std::string& dataDir, VLFileSystem& fs) {
    const auto path = std::filesystem::path(dataDir) / DEVICE_ID_FILE;
    {
        std::vector<uint8_t> bytes;
        if (fs.ReadAll(path.string(), bytes) == 0) {
            std::string id(bytes.begin(), bytes.end());
            id = id.substr(0, id.find('\n'));
            if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
        }
    }
    uint8_t bytes[16];
    eng::Random::CryptoBytes(bytes, sizeof bytes);
    std::string id;
    for (uint8_t b : bytes) id += fmt::format("{:02x}", b);
    // Written beside (a new file, never through a link), synced and renamed, so neither a crash
    // nor a full disk leaves half an id or an empty one in place; unkept, it is made anew next time.
    const std::string temp = path.string() + VLSaveData::TEMP_SUFFIX;
    const std::string text = id + "\n";
    int rc = fs.WriteAndSync(temp, std::vector<uint8_t>(text.begin(), text.end()));
    if (rc == 0) rc = fs.Rename(temp, path.string());
    if (rc == 0) fs.SyncDir(dataDir);
    if (rc != 0) {
        fs.Remove(temp);
        eng::Log::Warn("cannot keep the device id in {}: {}", path.string(), std::strerror(rc));
    }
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
    XMainDataMgr::SP()->Init();
    XRoomDataMgr::SP()->Init();
    XTaskDataMgr::SP()->Init();
    XRandomDataMgr::SP()->Init();

    // Pending saves reach the disk before the game is suspended or ends: on the director's
    // background tag, and straight from the application (pause, quit, and SIGTERM and SIGINT,
    // which end the main loop and run the quit listeners) for runs without a director.
    VLEventManager::SP()->AddEvent(VLDirector::Application_EnterBackground,
                                   VLEventHandler(this, &XDataManager::OnEnterBackground), this);
    eng::LifecycleListener listener;
    listener.onPause = [this](bool paused) {
        if (paused) FlushAll();
    };
    // A game that ends with progress not on the disk says so in its exit code.
    listener.onQuit = [this] {
        if (!FlushAll()) eng::Application::Get().SetFailureExitCode(EXIT_SAVE_FAILED);
    };
    m_LifecycleId = eng::Application::Get().AddLifecycleListener(std::move(listener));
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XDataManager::WatchWriter), this, 1.0f);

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

void XDataManager::OnEnterBackground(const std::string&, const VLArgs&) { FlushAll(); }

// The writer keeps failed writes and retries them; the player hears once per spell of failures.
void XDataManager::WatchWriter(float) {
    if (!m_Writer) return;
    bool failing = m_Writer->PendingFailures() > 0;
    if (failing && !m_ToldSaveFailure && XEventManager::IsInitialised())
        XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string(SAVE_FAILED_TEXT)));
    m_ToldSaveFailure = failing;
}

bool XDataManager::FlushAll() {
    if (!m_Writer) return true;
    auto handlers = m_FlushHandlers;
    for (auto& [id, fn] : handlers) fn();
    bool ok = m_Writer->Flush(XSaveSettings::FlushTimeout());
    if (!ok) eng::ErrorLog("not every save reached the disk (a write failed or took too long)");
    return ok;
}

int XDataManager::AddFlushHandler(std::function<void()> check) {
    int id = m_NextFlushId++;
    m_FlushHandlers.emplace_back(id, std::move(check));
    return id;
}

void XDataManager::RemoveFlushHandler(int id) {
    m_FlushHandlers.erase(
        std::remove_if(m_FlushHandlers.begin(), m_FlushHandlers.end(), [id](const auto& h) { return h.first == id; }),
        m_FlushHandlers.end());
}
