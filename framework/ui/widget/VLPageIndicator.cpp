/*
 * Builds a row of image dots as children and swaps their sprites to mark the current page. A dot's
 * place among the children is its page number, both when the selection moves and when a tap is
 * passed to the IVLPage, so other children or a reorder would shift the mapping. A tap changes no
 * sprite itself; that waits for a call to ShowPage.
 */
#include "framework/ui/widget/VLPageIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/widget/IVLPage.h"
#include "framework/ui/widget/VLEventTriggerListener.h"

void VLPageIndicator::Build(int count) {
    if (!defaultState || !selectedState) return;
    m_PageItemWidth = defaultState->BoundsSize().x * 100.0f;
    m_PageItemHeight = defaultState->BoundsSize().y * 100.0f;
    const float step = m_PageItemWidth + space;
    for (int i = 0; i < count; ++i) {
        auto* dot = eng::GameObject::Create("PageItem", GetGameObject());
        dot->SetLayer(GetGameObject()->GetLayer());
        auto* image = dot->AddComponent<eng::Image>();
        image->raycastTarget = interactive;
        if (interactive) {
            VLEventTriggerListener::Get(dot)->OnClick.Add(
                VLEventTriggerListener::Callbacks::Handler(this, &VLPageIndicator::OnDotClick));
        }
        image->sprite = i == m_prevPage ? selectedState : defaultState;
        auto* rt = eng::EnsureRect(dot);
        rt->sizeDelta = {m_PageItemWidth, m_PageItemHeight};
        dot->GetTransform()->SetLocalScale({1, 1, 1});
        // Centres the row on the indicator: three dots with a step of 30 land at -30, 0 and 30.
        rt->anchoredPosition = {step * static_cast<float>(i) - step * static_cast<float>(count - 1) * 0.5f, 0.0f};
    }
}

void VLPageIndicator::ShowPage(int pageIndex) {
    if (pageIndex == m_prevPage) return;
    SetDotSprite(m_prevPage, defaultState);
    SetDotSprite(pageIndex, selectedState);
    m_prevPage = pageIndex;
}

void VLPageIndicator::SetDotSprite(int index, const std::shared_ptr<eng::Sprite>& sprite) {
    eng::Transform* t = GetTransform();
    // A page without a dot is skipped here, yet ShowPage still records it, and a later Build gives
    // that page's dot the selected sprite.
    if (index < 0 || index >= t->ChildCount()) return;
    if (auto* image = t->GetChild(index)->GetGameObject()->GetComponent<eng::Image>()) image->sprite = sprite;
}

void VLPageIndicator::OnDotClick(eng::GameObject* dot, eng::PointerEventData&) {
    // A second finger means a pinch or a slip, not a choice.
    if (!m_IPage || eng::Input::TouchCount() > 1) return;
    m_IPage->ShowPage(dot->GetTransform()->GetSiblingIndex());
}
