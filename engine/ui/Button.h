// A clickable UI button: click listeners run on a pointer click or a submit while selected and
// interactable. Component.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    int AddListener(std::function<void()> fn);
    void RemoveListener(int id);
    void RemoveAllListeners() { m_Listeners.clear(); }
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void Press();
    std::vector<std::pair<int, std::function<void()>>> m_Listeners;
    int m_NextId = 1;
};

} // namespace eng
