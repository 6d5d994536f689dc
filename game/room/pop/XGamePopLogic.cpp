/*
 * Shows queued pop-ups through a due flag: Pop only raises it, and Tick lowers it and shows at
 * most one.
 */
#include "game/room/pop/XGamePopLogic.h"

#include "framework/schedule/VLSchedule.h"
#include "game/room/pop/XGamePopBase.h"

XGamePopLogic::~XGamePopLogic() { Stop(); }

void XGamePopLogic::Start() {
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XGamePopLogic::Tick), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
    m_IsStart = true;
    Pop();
}

void XGamePopLogic::Push(std::shared_ptr<XGamePopBase> pop) {
    if (!pop) return;
    pop->SetGamePopLogic(this);
    m_Queues.push_back(std::move(pop));
    Pop();
}

void XGamePopLogic::Pop() {
    if (m_IsStart && !m_Queues.empty()) m_IsPop = true;
}

void XGamePopLogic::Stop() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    m_Queues.clear();
    // A shown pop-up may outlive the queue, so its pointer back is cut.
    for (auto& shown : m_Shown) shown->SetGamePopLogic(nullptr);
    m_Shown.clear();
    m_IsStart = false;
    m_IsPop = false;
}

void XGamePopLogic::Tick(float) {
    // Closed pop-ups are released here because ClosePop is called from their own code.
    std::erase_if(m_Shown, [](const auto& shown) { return shown->IsClosed(); });
    if (!m_IsPop) return;
    // Lowered before the pop-up runs, since one that closes at once raises it again.
    m_IsPop = false;
    if (m_Queues.empty()) return;
    std::shared_ptr<XGamePopBase> pop = std::move(m_Queues.front());
    m_Queues.pop_front();
    m_Shown.push_back(pop);
    pop->Pop();
}
