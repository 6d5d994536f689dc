#include "game/guide/XGuideTrigger.h"

#include "engine/core/Time.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XGuideVo.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideItem.h"

XGameTrigger::XGameTrigger(XGuideItem* item) : XGuideTrigger(item) {
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XGameTrigger::OnRoomStart), XEvent::Room_Start);
    m_Registered = true;
}

XGameTrigger::~XGameTrigger() { Destroy(); }

void XGameTrigger::OnRoomStart(const VLArgs&) {
    // Start destroys this trigger: nothing of it may be touched after the call.
    if (XGuideItem* item = m_GuideItem) item->Start();
}

void XGameTrigger::Destroy() {
    // The game bus walks a snapshot and skips handlers removed meanwhile, so removing during the
    // Room_Start dispatch is safe, and nothing can reach this trigger once it is deleted.
    if (!m_Registered) return;
    m_Registered = false;
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XGameTrigger::OnRoomStart), XEvent::Room_Start);
}

XUITrigger::XUITrigger(XGuideItem* item) : XGuideTrigger(item) {
    if (VLEventManager::Exists())
        VLEventManager::SP()->AddEvent(VLUIEvent::UIAddCanvas, VLEventHandler(this, &XUITrigger::OnAddCanvas), this);
}

XUITrigger::~XUITrigger() { Destroy(); }

namespace {
eng::Routine StartNextFrame(std::weak_ptr<XGuideItem> item) {
    const int64_t asked = eng::Time::FrameCount();
    do {
        co_await eng::WaitFrame{};
    } while (eng::Time::FrameCount() <= asked);
    // The trigger may have gone meanwhile (the item was removed); a live item starts once.
    if (auto i = item.lock(); i && !i->IsStarted()) i->Start();
}
} // namespace

void XUITrigger::OnAddCanvas(const std::string&, const VLArgs& args) {
    if (m_Pending || !m_GuideItem || !m_GuideItem->StartVo() || args.Empty() || !args.IsObject(0)) return;
    const VLUIBaseView* view = args.GetPtr<VLUIBaseView>(0);
    if (!view || view->UIID() != m_GuideItem->StartVo()->UIID()) return;
    if (!VLRoutineManager::SP()) return;
    m_Pending = true;
    VLRoutineManager::SP()->StartRoutine(StartNextFrame(m_GuideItem->weak_from_this()));
}

void XUITrigger::Destroy() {
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
}
