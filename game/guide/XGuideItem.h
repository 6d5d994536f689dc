// One unfinished tutorial group while the game runs: it waits for its trigger, then runs its
// rows one after another, exactly one current step at a time; the next row starts one frame
// after the current step is done. Owned by XGuideManager (shared, so that the one-frame
// routines can tell whether it is still there). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"

class XGuideStep;
class XGuideTrigger;
class XGuideVo;

class XGuideItem : public std::enable_shared_from_this<XGuideItem> {
public:
    explicit XGuideItem(const XGuideVo* startVo);
    ~XGuideItem();
    XGuideItem(const XGuideItem&) = delete;
    XGuideItem& operator=(const XGuideItem&) = delete;

    // Drops the trigger and runs the starting row. Nothing once the item has started.
    void Start();
    // The current step is done: progress is saved when its row says so, and one frame later the
    // step is destroyed and the next row runs (or the item leaves the manager after the last row).
    void NextStep();
    // Destroys the current step and the trigger (the item is leaving).
    void Destroy();

    const XGuideVo* StartVo() const { return m_StartVo; }
    XGuideTrigger* Trigger() const { return m_Trigger.get(); }
    void SetTrigger(std::unique_ptr<XGuideTrigger> trigger);
    XGuideStep* CurStep() const { return m_CurStep.get(); }
    // The group of the starting row (every row of an item belongs to it).
    int32_t Group() const;
    bool IsStarted() const { return m_Started; }

private:
    void runRow(const XGuideVo* row);
    void advance(uint64_t serial);
    static eng::Routine nextRoutine(std::weak_ptr<XGuideItem> self, uint64_t serial);

    const XGuideVo* m_StartVo = nullptr;
    std::unique_ptr<XGuideTrigger> m_Trigger;
    std::unique_ptr<XGuideStep> m_CurStep;
    // Counts the rows run, so that a late advance meant for an earlier step is dropped.
    uint64_t m_StepSerial = 0;
    // The row whose progress is saved already (saving happens when the step is done).
    uint64_t m_SavedSerial = 0;
    bool m_Started = false;
};
