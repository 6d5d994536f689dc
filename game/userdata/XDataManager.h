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

#include "framework/save/VLDataFolderLock.h"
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
    static constexpr float EVERY_FRAME = 0.0f;
    static constexpr const char* DEVICE_ID_FILE = "device-id";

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

    // The save checks of the data managers: every frame (interval 0) or on a timer, lower
    // priorities first. They run in the frame's animation stage, just before the late-frame
    // scheduler pass; RunSaveChecks is that pass.
    int AddSaveCheck(std::function<void()> check, float interval, int priority);
    void RemoveSaveCheck(int id);
    void RunSaveChecks(float dt);

    // The device identifier when the platform gives none: a random id kept in the data folder.
    static std::string LocalDeviceID(const std::string& dataDir);

private:
    friend class VLSingleton<XDataManager>;
    XDataManager();
    ~XDataManager();
    void initCommand();

    struct SaveCheck {
        int id;
        std::function<void()> fn;
        float interval;
        int priority;
        float elapsed;
    };
    std::unique_ptr<XUserDataThread> m_Writer;
    VLDataFolderLock m_FolderLock;
    std::string m_DataDir;
    std::vector<SaveCheck> m_SaveChecks;
    int m_NextCheckId = 1;
    int m_StageId = 0;
    int m_LifecycleId = 0;
};
