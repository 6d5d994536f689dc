// The row of dots under a page view: one dot per page, centred on the indicator, the current
// page's dot drawn with the selected sprite. Tapping a dot asks the page view (iPage) for that
// page. The page view builds it and keeps it in step; without both sprites it builds nothing and
// the page view works without dots. Dots are children named "PageItem". Component; main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/input/EventData.h"
#include "engine/render/Sprite.h"

class IVLPage;

class VLPageIndicator : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> defaultState;
    std::shared_ptr<eng::Sprite> selectedState;
    bool interactive = true;
    float space = 0.0f;

    // Adds count dots (dots built earlier stay) sized to the default sprite.
    void Build(int count);
    // Moves the selection to the dot of that page.
    void ShowPage(int pageIndex);

    IVLPage* iPage() const { return m_IPage; }
    void SetIPage(IVLPage* page) { m_IPage = page; }
    int SelectedPage() const { return m_prevPage; }
    float PageItemWidth() const { return m_PageItemWidth; }
    float PageItemHeight() const { return m_PageItemHeight; }

private:
    void OnDotClick(eng::GameObject* dot, eng::PointerEventData& e);
    void SetDotSprite(int index, const std::shared_ptr<eng::Sprite>& sprite);

    float m_PageItemWidth = 0.0f;
    float m_PageItemHeight = 0.0f;
    int m_prevPage = 0;
    // Set by the page view, which clears it when it goes away.
    IVLPage* m_IPage = nullptr;
};
