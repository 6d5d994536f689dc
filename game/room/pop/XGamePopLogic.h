// The room's start-up pop-up queue: pop-ups pushed before Start wait; afterwards one is shown per
// tick in which a pop-up is due (the first after Start, the next when the shown one closes or
// another is pushed). Owned by the game manager; ticks from a per-frame scheduler entry; main
// thread only.
#pragma once

#include <deque>
#include <memory>
#include <vector>

class XGamePopBase;

class XGamePopLogic {
public:
    XGamePopLogic() = default;
    ~XGamePopLogic();
    XGamePopLogic(const XGamePopLogic&) = delete;
    XGamePopLogic& operator=(const XGamePopLogic&) = delete;

    void Start();
    void Push(std::shared_ptr<XGamePopBase> pop);
    // Marks the next pop-up due when the queue runs and is not empty.
    void Pop();
    void ClosePop() { Pop(); }
    // Ends the tick and forgets every waiting pop-up (a new room scene starts a new queue).
    void Stop();

    bool IsStart() const { return m_IsStart; }
    bool IsPop() const { return m_IsPop; }
    size_t Count() const { return m_Queues.size(); }
    // The pop-up shown last, or null.
    XGamePopBase* Current() const { return m_Shown.empty() ? nullptr : m_Shown.back().get(); }

private:
    void Tick(float dlt);

    std::deque<std::shared_ptr<XGamePopBase>> m_Queues;
    // Shown pop-ups stay alive here until they close: one may still watch its screen when a
    // push brings on the next.
    std::vector<std::shared_ptr<XGamePopBase>> m_Shown;
    bool m_IsStart = false;
    bool m_IsPop = false;
};
