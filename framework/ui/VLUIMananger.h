// Routes the UI tags of the tag bus ("VLUICreate", "VLUIShow", "VLUIHide", "VLUIDestory",
// "UIDestoryAll") to the controllers registered under ui ids, and runs deferred actions: many
// requests for the same (object, method) within a frame become one call on the next scheduler
// pass. Owns the controllers. Singleton through SP(), created on first use. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/VLArgs.h"
#include "framework/utility/VLSingleton.h"

class VLUIBaseCtrl;
class VLBasicSchedule;

class VLUIMananger : public VLSingleton<VLUIMananger> {
public:
    using Action = eng::Delegate<void()>;

    VLUIMananger();
    ~VLUIMananger();
    VLUIMananger(const VLUIMananger&) = delete;
    VLUIMananger& operator=(const VLUIMananger&) = delete;

    // An id registered twice is a programming error (throws std::logic_error).
    void RegisterUICtrl(int32_t uiName, std::shared_ptr<VLUIBaseCtrl> ctrl);
    // Destroys the controller's view and forgets it; nothing for an unknown id.
    void RemoveUICtrl(int32_t uiName);
    VLUIBaseCtrl* GetUICtrl(int32_t uiName) const;
    // Called with the id when "VLUIShow" names a screen nobody registered (a screen not built
    // yet): the game tells the player instead of the tap doing nothing. None by default.
    void SetMissingScreenHandler(std::function<void(int32_t uiName)> handler) { m_MissingScreen = std::move(handler); }
    template <typename T> T* GetUICtrl(int32_t uiName) const { return dynamic_cast<T*>(GetUICtrl(uiName)); }

    // Controllers reach this through addDeferredAction. An action already waiting is not added
    // again; one requested while a batch runs waits for the next pass unless it is still to run
    // in this one.
    void AddDeferredAction(const Action& action);
    size_t PendingDeferredActions() const { return m_DeferredActions.size() + m_RequestedWhileRunning.size(); }

private:
    VLUIBaseCtrl* Route(const VLArgs& args, std::shared_ptr<VLUIBaseCtrl>& keepAlive);
    void OnUICreate(const std::string& tag, const VLArgs& args);
    void OnUIShow(const std::string& tag, const VLArgs& args);
    void OnUIHide(const std::string& tag, const VLArgs& args);
    void OnUIDestory(const std::string& tag, const VLArgs& args);
    void OnUIDestoryAll(const std::string& tag, const VLArgs& args);
    void ExecuteDeferredActions(float dlt);

    std::map<int32_t, std::shared_ptr<VLUIBaseCtrl>> m_UIDics;
    std::vector<Action> m_DeferredActions;
    std::shared_ptr<VLBasicSchedule> m_Schedule;
    std::vector<Action> m_RequestedWhileRunning;
    bool m_Running = false;
    size_t m_RunIndex = 0;
    std::function<void(int32_t)> m_MissingScreen;
};
