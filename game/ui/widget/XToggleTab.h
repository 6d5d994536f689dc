// One tab of a tab bar: a toggle that reports its index to the bar's shared callback when it is
// turned on (turning off reports nothing). Screens give each tab its index, then turn tab 0 on.
// Component on the toggle's object; main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Toggle;
}

class XToggleTab : public eng::Component {
public:
    using Action = std::function<void(int32_t index)>;

    void Init(int32_t index, Action action);
    bool IsOn() const;
    void SetIsOn(bool on);
    int32_t Index() const { return m_Index; }
    eng::Toggle* GetToggle() const;

private:
    void OnValueChanged(bool on);

    mutable eng::Ref<eng::Toggle> m_Toggle;
    int32_t m_Index = 0;
    Action m_Action;
    bool m_Listening = false;
};
