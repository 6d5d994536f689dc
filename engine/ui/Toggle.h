// An on/off switch: a click or submit flips it (unless its group forbids switching the last one
// off); the checkmark graphic shows while on; value-changed listeners hear every change.
// Component.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Graphic* graphic = nullptr; // the checkmark

    bool IsOn() const { return m_IsOn; }
    // Sets the state; listeners run when it changes and notify is set.
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* GetGroup() const { return m_Group; }
    void SetGroup(ToggleGroup* group);
    int AddListener(std::function<void(bool)> fn);
    void RemoveAllListeners() { m_Listeners.clear(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

protected:
    void OnDestroy() override;
    void LateUpdate(float dt) override;

private:
    bool m_IsOn = false;
    ToggleGroup* m_Group = nullptr;
    std::vector<std::pair<int, std::function<void(bool)>>> m_Listeners;
    int m_NextId = 1;
};

} // namespace eng
