// A scroll view that snaps to pages: each child of the content is one page. A quick swipe (more
// than 50 units in under 0.2 s) or a drag past half the viewport turns one page; anything else
// glides back. Between drags the content glides to its page by a fixed fraction per frame and
// the scroll view's own inertia is off. An optional dot indicator is kept in step. Component on
// the viewport object (which needs a raycast-target graphic to be dragged); main thread only.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/input/EventData.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/widget/IVLPage.h"
#include "framework/ui/widget/VLCallbackList.h"

class VLPageIndicator;

class VLPageView : public eng::ScrollRect,
                   public eng::IPointerUpHandler,
                   public eng::IPointerExitHandler,
                   public IVLPage {
public:
    static constexpr float SWIPE_DISTANCE = 50.0f;
    static constexpr float SWIPE_SECONDS = 0.2f;
    static constexpr float SWIPE_DIRECTION = 0.5f;

    // Fraction of the remaining distance covered per frame while gliding.
    float pageDamp = 0.2f;
    // Drags go on after the pointer has left the view.
    bool dragEnableOutSide = true;
    // Initialise on the first frame (after the canvas has laid the pages out). A screen that
    // calls Init itself clears this first, or the first frame brings the view back to page 0.
    bool autoInit = true;
    // The glide has reached the current page.
    VLCallbackList<> onScrollOver;
    // The current page changed (read currentPage()).
    VLCallbackList<> onPageChange;

    VLPageView();

    // Counts the pages, places the content on `page` (clamped) at once and builds the indicator.
    VLPageView* Init(int page);
    void ShowPage(int index) override { GotoPage(index, true); }
    // Nothing for the current page or one that does not exist.
    void GotoPage(int pageIndex, bool anim);
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }
    // The index of the last page (page count - 1).
    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }
    bool IsDraggingPage() const { return m_drag; }
    bool IsGliding() const { return _enableUpdate && !m_drag; }
    eng::Vec2 TargetPosition() const { return m_end; }

    VLPageIndicator* GetPageIndicator() const { return pageIndicator.Get(); }
    void SetPageIndicator(VLPageIndicator* indicator) { pageIndicator = indicator; }

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    // The wheel does not turn pages.
    void OnScroll(eng::PointerEventData&) override {}
    void OnPointerUp(eng::PointerEventData& e) override { OnEndDrag(e); }
    void OnPointerExit(eng::PointerEventData&) override { m_isIn = false; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate(float dt) override;

private:
    bool CanDrag() const;
    float Axis(eng::Vec2 v) const { return horizontal ? v.x : v.y; }
    // Where the content sits to show that page (its other axis stays where it is).
    eng::Vec2 PagePosition(int page) const;
    void OnFocus(bool focused);
    void LayOutCanvas();

    double m_dragTime = 0.0;
    bool m_drag = false;
    eng::Vec2 m_end;
    int m_totalPage = 0;
    int m_currentPage = 0;
    bool _enableUpdate = false;
    eng::Vec2 m_contentPos;
    // A copy: the input module may drop its record while the application is away.
    std::optional<eng::PointerEventData> m_dragEventData;
    eng::Ref<VLPageIndicator> pageIndicator;
    bool m_isIn = false;
    int m_FocusListener = 0;
};
