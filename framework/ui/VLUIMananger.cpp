/*
 * Turns screen tags into calls on the controllers in m_UIDics and runs a queue of deferred actions
 * from one schedule entry. The handlers for a single screen go through Route, which finds the
 * controller, replaces its user data and hands the handler a share of ownership for the length of
 * the call. A show that finds no view falls through to creation. For the queue, m_Running and
 * m_RunIndex tell AddDeferredAction whether it was called from inside a batch and how far that
 * batch has got.
 */
#include "framework/ui/VLUIMananger.h"

#include <algorithm>
#include <stdexcept>

#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIEvent.h"

namespace {
bool Contains(const std::vector<VLUIMananger::Action>& list, const VLUIMananger::Action& a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}
} // namespace

VLUIMananger::VLUIMananger() {
    // Paused while there is nothing to run, so an idle manager costs nothing per frame.
    m_Schedule = VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &VLUIMananger::ExecuteDeferredActions), this,
                                                    VLSchedule::DEFAULT_ENTRY_PRIORITY, true);
    auto* bus = VLEventManager::SP();
    bus->AddEvent(VLUIEvent::UICreate, VLEventHandler(this, &VLUIMananger::OnUICreate), this);
    bus->AddEvent(VLUIEvent::UIShow, VLEventHandler(this, &VLUIMananger::OnUIShow), this);
    bus->AddEvent(VLUIEvent::UIHide, VLEventHandler(this, &VLUIMananger::OnUIHide), this);
    bus->AddEvent(VLUIEvent::UIDestory, VLEventHandler(this, &VLUIMananger::OnUIDestory), this);
    bus->AddEvent(VLUIEvent::UIDestoryAll, VLEventHandler(this, &VLUIMananger::OnUIDestoryAll), this);
}

VLUIMananger::~VLUIMananger() {
    // Handlers and the schedule entry are bound to this object, so both are withdrawn by owner
    // before the members go. The Exists checks keep teardown from asking for a singleton that is
    // no longer there.
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    m_UIDics.clear();
}

void VLUIMananger::RegisterUICtrl(int32_t uiName, std::shared_ptr<VLUIBaseCtrl> ctrl) {
    if (!ctrl)
        throw std::invalid_argument("VLUIMananger::RegisterUICtrl: null controller for ui " + std::to_string(uiName));
    // When the id is taken, emplace leaves the existing entry alone, so the first controller stays
    // registered after the throw.
    if (!m_UIDics.emplace(uiName, std::move(ctrl)).second) {
        throw std::logic_error("VLUIMananger::RegisterUICtrl: ui " + std::to_string(uiName) + " registered twice");
    }
}

void VLUIMananger::RemoveUICtrl(int32_t uiName) {
    auto it = m_UIDics.find(uiName);
    if (it == m_UIDics.end()) return;
    std::shared_ptr<VLUIBaseCtrl> ctrl = it->second; // survives its own hooks
    ctrl->DestoryUI();
    // Erased by id, not through the iterator: a hook run by DestoryUI may already have removed
    // this entry, which would leave the iterator dangling.
    m_UIDics.erase(uiName);
}

VLUIBaseCtrl* VLUIMananger::GetUICtrl(int32_t uiName) const {
    auto it = m_UIDics.find(uiName);
    return it == m_UIDics.end() ? nullptr : it->second.get();
}

// Arguments (7, "a", 3) reach controller 7 with ("a", 3) as user data; (7) alone clears it. The
// result is a raw pointer, valid as long as the caller holds keepAlive, even if a hook removes the
// controller.
VLUIBaseCtrl* VLUIMananger::Route(const VLArgs& args, std::shared_ptr<VLUIBaseCtrl>& keepAlive) {
    auto it = m_UIDics.find(args.GetInt(0)); // anything but a 32-bit id throws: a caller's bug
    if (it == m_UIDics.end()) return nullptr;
    keepAlive = it->second;
    // Every routed tag replaces the user data, a hide or destroy usually with none.
    keepAlive->SetUserData(args.Size() >= 2 ? std::make_shared<const VLArgs>(args.Slice(1)) : nullptr);
    return keepAlive.get();
}

void VLUIMananger::OnUICreate(const std::string&, const VLArgs& args) {
    std::shared_ptr<VLUIBaseCtrl> keep;
    if (auto* ctrl = Route(args, keep)) ctrl->CreateUI();
}

void VLUIMananger::OnUIShow(const std::string&, const VLArgs& args) {
    std::shared_ptr<VLUIBaseCtrl> keep;
    if (auto* ctrl = Route(args, keep)) {
        // Show returns false without a view but has already recorded the wish to be shown, so the
        // controller's default load calls Show again once the view exists.
        if (!ctrl->Show()) ctrl->CreateUI();
    } else if (m_MissingScreen) {
        m_MissingScreen(args.GetInt(0));
    }
}

void VLUIMananger::OnUIHide(const std::string&, const VLArgs& args) {
    std::shared_ptr<VLUIBaseCtrl> keep;
    if (auto* ctrl = Route(args, keep)) {
        if (ctrl->IsShow()) ctrl->Hide();
    }
}

void VLUIMananger::OnUIDestory(const std::string&, const VLArgs& args) {
    std::shared_ptr<VLUIBaseCtrl> keep;
    if (auto* ctrl = Route(args, keep)) ctrl->DestoryUI();
}

void VLUIMananger::OnUIDestoryAll(const std::string&, const VLArgs&) {
    // A snapshot: a hook may register or remove controllers while the walk runs.
    std::vector<std::shared_ptr<VLUIBaseCtrl>> ctrls;
    ctrls.reserve(m_UIDics.size());
    for (const auto& [id, ctrl] : m_UIDics) ctrls.push_back(ctrl);
    // Controllers stay registered and can load their views again; one without a view returns at
    // once.
    for (const auto& ctrl : ctrls) ctrl->DestoryUI();
}

void VLUIMananger::AddDeferredAction(const Action& action) {
    if (!action) throw std::invalid_argument("VLUIMananger::AddDeferredAction: empty action");
    if (m_Running) {
        auto it = std::find(m_DeferredActions.begin(), m_DeferredActions.end(), action);
        // With batch A, B, C and B running (index 1), a request for C is dropped because C is
        // still to come, while A or B goes to the list for the next pass.
        const bool stillToRun =
            it != m_DeferredActions.end() && static_cast<size_t>(it - m_DeferredActions.begin()) > m_RunIndex;
        if (!stillToRun && !Contains(m_RequestedWhileRunning, action)) m_RequestedWhileRunning.push_back(action);
        return;
    }
    if (Contains(m_DeferredActions, action)) return;
    m_DeferredActions.push_back(action);
    m_Schedule->Resume();
}

void VLUIMananger::ExecuteDeferredActions(float) {
    m_Running = true;
    try {
        // Nothing is appended to the batch while it runs, so indexes stay valid.
        for (m_RunIndex = 0; m_RunIndex < m_DeferredActions.size(); ++m_RunIndex) {
            Action action = m_DeferredActions[m_RunIndex];
            action();
        }
    } catch (...) {
        // The batch stays as it was (and the entry resumed); later requests join it.
        m_Running = false;
        // If A requested C and B then threw, batch A, B becomes A, B, C, and the next run starts
        // from A again.
        for (const auto& a : m_RequestedWhileRunning) {
            if (!Contains(m_DeferredActions, a)) m_DeferredActions.push_back(a);
        }
        m_RequestedWhileRunning.clear();
        throw;
    }
    m_Running = false;
    // The swap makes the new requests the next batch and leaves the finished one in the other
    // list, to be cleared. The entry stays awake only if something was requested.
    m_DeferredActions.swap(m_RequestedWhileRunning);
    m_RequestedWhileRunning.clear();
    if (m_DeferredActions.empty()) m_Schedule->Pasue();
}
