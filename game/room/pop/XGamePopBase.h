// Base of the start-up pop-ups the room shows one at a time. A pop-up tells its queue when it is
// finished (ClosePop), and the queue then shows the next. Owned by the queue while waiting and
// by itself (through the scheduler's hold on the queue) while shown; main thread only.
#pragma once

#include <memory>

class XGamePopLogic;

class XGamePopBase : public std::enable_shared_from_this<XGamePopBase> {
public:
    virtual ~XGamePopBase() = default;
    virtual void Pop() = 0;
    void SetGamePopLogic(XGamePopLogic* logic) { m_GamePopLogic = logic; }
    bool IsClosed() const { return m_IsClosed; }

protected:
    void ClosePop();
    XGamePopLogic* m_GamePopLogic = nullptr;
    bool m_IsClosed = false;
};
