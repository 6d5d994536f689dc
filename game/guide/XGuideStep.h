// One step of a tutorial group: the class a guide row names. The owning item makes it, runs
// Execute, and destroys it one frame after NextStep. A step releases in onDestroy whatever it
// registered (handlers, scheduler entries, the input ban). Owned by its XGuideItem; main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class XGuideItem;
class XGuideVo;
class XGuideElement;

class XGuideStep {
public:
    virtual ~XGuideStep() = default;

    void Init(XGuideItem* item, const XGuideVo* row);
    virtual void Execute() = 0;
    virtual void onDestroy() {}
    // Runs onDestroy and forgets the item and the row.
    void Destroy();
    // The step is done: its item runs the next row one frame later. Only the first call counts.
    void NextStep();
    const XGuideVo* GuideVo() const { return m_GuideVo; }
    XGuideItem* GuideItem() const { return m_GuideItem; }

protected:
    // The first active element of the row's screen whose guide id is the row's, or null (the
    // screen has no view yet, or no such element).
    XGuideElement* findGuideElement() const;
    // An action that does nothing once the step is destroyed: screens may hold it longer.
    std::function<void()> guarded(std::function<void()> fn) const {
        std::weak_ptr<char> alive = m_Alive;
        return [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        };
    }

    XGuideItem* m_GuideItem = nullptr;
    const XGuideVo* m_GuideVo = nullptr;

private:
    bool m_Done = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};
