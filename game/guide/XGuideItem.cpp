#include "game/guide/XGuideItem.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/director/VLRoutineManager.h"
#include "game/config/XGuideVo.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/guide/XGuideManager.h"
#include "game/guide/XGuideStep.h"
#include "game/guide/XGuideTrigger.h"

XGuideItem::XGuideItem(const XGuideVo* startVo) : m_StartVo(startVo) {}

XGuideItem::~XGuideItem() { Destroy(); }

int32_t XGuideItem::Group() const { return m_StartVo ? m_StartVo->Group() : 0; }

void XGuideItem::SetTrigger(std::unique_ptr<XGuideTrigger> trigger) {
    if (m_Trigger) m_Trigger->Destroy();
    m_Trigger = std::move(trigger);
}

void XGuideItem::Start() {
    if (m_Started) return;
    m_Started = true;
    // The row may end the item at once (a table fault), which drops the manager's reference.
    auto keep = weak_from_this().lock();
    if (m_Trigger) {
        m_Trigger->Destroy();
        m_Trigger.reset();
    }
    runRow(m_StartVo);
}

void XGuideItem::runRow(const XGuideVo* row) {
    ++m_StepSerial;
    if (!row) return;
    m_CurStep = XGuideManager::SP()->CreateGuideStep(row);
    if (!m_CurStep) {
        // The table names a step nobody registered: the group cannot go on, and leaving it
        // waiting would keep the guide screens (and any ban) for good.
        eng::ErrorLog("guide: group {} row {} names the step \"{}\", which is not registered; the group stops",
                      row->Group(), row->ID(), row->StepID());
        XGuideManager::SP()->RemoveGuideItem(this);
        return;
    }
    // One line per row: where a player's tutorial stood is readable from the log.
    eng::Log::Info("guide: group {} row {} {}", row->Group(), row->ID(), row->StepID());
    m_CurStep->Init(this, row);
    m_CurStep->Execute();
}

void XGuideItem::NextStep() {
    if (!m_CurStep) return;
    // Saved now, not with the next row: what the step just did (gold, items, a purchase) sits in
    // the same dirty record as the saved row, so one write holds both and a kill in between can
    // never give it twice.
    const XGuideVo* row = m_CurStep->GuideVo();
    if (row && row->IsSave() && m_SavedSerial != m_StepSerial) {
        m_SavedSerial = m_StepSerial;
        XGuideManager::SaveGuideData(row->Group(), row->SaveID());
    }
    if (!VLRoutineManager::SP()) {
        eng::ErrorLog("guide: no routine host; group {} cannot go on", Group());
        return;
    }
    VLRoutineManager::SP()->StartRoutine(nextRoutine(weak_from_this(), m_StepSerial));
}

eng::Routine XGuideItem::nextRoutine(std::weak_ptr<XGuideItem> self, uint64_t serial) {
    // "Next frame" whatever stage asked: a request from input or the scheduler resumes in a
    // later frame, never in this frame's routine pass.
    const int64_t asked = eng::Time::FrameCount();
    do {
        co_await eng::WaitFrame{};
    } while (eng::Time::FrameCount() <= asked);
    if (auto item = self.lock()) item->advance(serial);
}

void XGuideItem::advance(uint64_t serial) {
    if (!m_CurStep || serial != m_StepSerial) return;
    auto keep = shared_from_this(); // the last row removes the item from the manager
    std::unique_ptr<XGuideStep> step = std::move(m_CurStep);
    const XGuideVo* row = step->GuideVo();
    step->Destroy();
    step.reset();
    if (!row) return;
    if (row->IsSave() && m_SavedSerial != serial) {
        m_SavedSerial = serial;
        XGuideManager::SaveGuideData(row->Group(), row->SaveID());
    }
    if (row->NextID() <= 0) {
        XGuideManager::SP()->RemoveGuideItem(this);
        return;
    }
    const XGuideVo* next = XGuideVoCfgMgr::SP()->GetConfig(row->Group(), row->NextID());
    if (!next) {
        eng::ErrorLog("guide: group {} row {} goes on to row {}, which the group lacks; the group stops", row->Group(),
                      row->ID(), row->NextID());
        XGuideManager::SP()->RemoveGuideItem(this);
        return;
    }
    runRow(next);
}

void XGuideItem::Destroy() {
    if (m_CurStep) {
        std::unique_ptr<XGuideStep> step = std::move(m_CurStep);
        step->Destroy();
    }
    if (m_Trigger) {
        m_Trigger->Destroy();
        m_Trigger.reset();
    }
}
