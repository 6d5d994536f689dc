// Brings the player data up at start and keeps it safe while the game runs: the data folder
// lock, the save store, the writer thread, the command table, the four data managers and their
// save checks, and the flush of pending saves when the game goes to the background or quits.
// Main thread only (the writer thread is reached only through SaveData).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/VLArgs.h"
#include "framework/save/VLDataFolderLock.h"
#include "framework/save/VLFileSystem.h"
#include "framework/utility/VLSingleton.h"
#include "game/userdata/XUserData.h"

class XGameManager;
class XUserDataThread;

// Another process has the data folder; what() says so in words for the player.
class XDataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XDataManager : public VLSingleton<XDataManager> {
public:
    static constexpr const char* DEVICE_ID_FILE = "device-id";
    // The process's exit code when the game ends with saves that did not reach the disk.
    static constexpr int EXIT_SAVE_FAILED = 3;
    // Told to the player (toast layer) while saves cannot be written.
    static constexpr const char* SAVE_FAILED_TEXT = "存档失败，进度暂未保存，请检查磁盘空间";

    // The user-data logic given to Init (the game manager), kept for reference.
    static inline XGameManager* Main = nullptr;
    static inline std::string DeviceID;

    // Start-up, once, from the launch callback. Throws XDataFolderInUse when another process
    // uses the data folder and std::runtime_error when the folder cannot be made.
    void Init(XGameManager* userDataLogic);
    // Init against a given folder (the setting's folder is the default).
    void Init(XGameManager* userDataLogic, const std::string& dataDir);
    void CalculateTimeData();
    void SaveData(XUserData userData);

    // Hands every dirty record to the writer now and waits for the writes, at most the
    // configured bound. False when something could not be written in time.
    bool FlushAll();
    XUserDataThread* Writer() const { return m_Writer.get(); }
    const std::string& DataDir() const { return m_DataDir; }

    // Takes the data folder for this process (Init does it too when not done earlier).
    bool AcquireDataFolder(const std::string& dataDir, std::string& error);

    // The data managers' save checks, run all at once by FlushAll (their regular runs are
    // scheduler registrations of the managers themselves).
    int AddFlushHandler(std::function<void()> check);
    void RemoveFlushHandler(int id);

    // The device identifier when the platform gives none: a random id kept in the data folder.
    static std::string LocalDeviceID(const std::string& dataDir, VLFileSystem& fs = VLFileSystem::Posix());

private:
    friend class VLSingleton<XDataManager>;
    XDataManager();
    ~XDataManager();
    void initCommand();
    void OnEnterBackground(const std::string& tag, const VLArgs& args);
    void WatchWriter(float);

    std::unique_ptr<XUserDataThread> m_Writer;
    VLDataFolderLock m_FolderLock;
    std::string m_DataDir;
    std::vector<std::pair<int, std::function<void()>>> m_FlushHandlers;
    int m_NextFlushId = 1;
    int m_LifecycleId = 0;
    bool m_ToldSaveFailure = false;
};
