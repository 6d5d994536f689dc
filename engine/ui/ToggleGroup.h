// Keeps at most one of its toggles on (tabs, radio choices); allowSwitchOff lets the on one be
// turned off by a click. Toggles join through Toggle::SetGroup. Component.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }

protected:
    void OnDestroy() override;

private:
    std::vector<Toggle*> m_Toggles;
};

} // namespace eng
