#include "framework/ui/widget/VLPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/widget/VLPageIndicator.h"

VLPageView::VLPageView() {
    // Pages glide; the free scrolling of a list would leave the content between pages.
    horizontal = true;
    vertical = false;
    inertia = false;
}

void VLPageView::Awake() {
    ScrollRect::Awake();
    eng::LifecycleListener listener;
    listener.onFocus = [this](bool focused) { OnFocus(focused); };
    m_FocusListener = eng::Application::Get().AddLifecycleListener(std::move(listener));
}

void VLPageView::OnDestroy() {
    eng::Application::Get().RemoveLifecycleListener(m_FocusListener);
    if (VLPageIndicator* indicator = pageIndicator.Get(); indicator && indicator->iPage() == this)
        indicator->SetIPage(nullptr);
}

eng::Vec2 VLPageView::PagePosition(int page) const {
    const auto* pageRect = content->GetTransform()->GetChild(page)->GetGameObject()->GetComponent<eng::RectTransform>();
    const eng::Vec2 child = pageRect ? pageRect->anchoredPosition : eng::Vec2{};
    eng::Vec2 pos = content->anchoredPosition;
    if (horizontal) pos.x = -child.x;
    if (vertical) pos.y = -child.y;
    return pos;
}

VLPageView* VLPageView::Init(int page) {
    if (!content) {
        return eng::FailSoft(this, "page view '{}' has no content to page", GetGameObject()->GetName());
    }
    content->pivot = horizontal ? eng::Vec2{0.0f, 0.5f} : eng::Vec2{0.5f, 1.0f};
    m_totalPage = content->GetTransform()->ChildCount() - 1;
    // An empty content has no page to sit on; it stays where it is until pages are added.
    m_currentPage = m_totalPage < 0 ? 0 : std::clamp(page, 0, m_totalPage);
    m_end = m_totalPage < 0 ? content->anchoredPosition : PagePosition(m_currentPage);
    SetContentPosition(m_end);
    if (VLPageIndicator* indicator = pageIndicator.Get()) {
        indicator->SetIPage(this);
        indicator->Build(m_totalPage + 1);
        indicator->ShowPage(m_currentPage);
    }
    return this;
}

void VLPageView::GotoPage(int pageIndex, bool anim) {
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    if (!content || pageIndex < 0 || pageIndex > m_totalPage) return;
    m_currentPage = pageIndex;
    m_end = PagePosition(pageIndex);
    _enableUpdate = true;
    onPageChange.Invoke();
    if (VLPageIndicator* indicator = pageIndicator.Get()) indicator->ShowPage(pageIndex);
    if (!anim) {
        _enableUpdate = false;
        SetContentPosition(m_end);
    }
}

void VLPageView::NextPage() {
    if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void VLPageView::PrevPage() {
    if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

bool VLPageView::CanDrag() const {
    const eng::Graphic* graphic = GetComponent<eng::Graphic>();
    return graphic && graphic->raycastTarget;
}

void VLPageView::OnBeginDrag(eng::PointerEventData& e) {
    if (eng::Input::TouchCount() > 1 || !CanDrag() || e.button != eng::InputButton::Left || !content) return;
    _enableUpdate = true;
    m_drag = true;
    m_isIn = true;
    m_contentPos = content->anchoredPosition;
    m_dragTime = eng::Time::RealtimeSinceStartup();
    ScrollRect::OnBeginDrag(e);
}

void VLPageView::OnDrag(eng::PointerEventData& e) {
    if (eng::Input::TouchCount() > 1) return;
    if (!dragEnableOutSide && !m_isIn) return;
    m_dragEventData = e;
    if (CanDrag()) ScrollRect::OnDrag(e);
}

void VLPageView::OnEndDrag(eng::PointerEventData& e) {
    if (!CanDrag() || e.button != eng::InputButton::Left || !m_drag || !content) return;
    m_drag = false;
    ScrollRect::OnEndDrag(e);

    // Pointer travel in canvas units, so the swipe distance does not depend on the window size.
    eng::Vec2 moved = e.position - e.pressPosition;
    if (eng::Canvas* canvas = GetGameObject()->GetComponentInParent<eng::Canvas>()) {
        moved = canvas->ScreenToCanvas(e.position) - canvas->ScreenToCanvas(e.pressPosition);
    }
    const float along = Axis(moved);
    const double elapsed = eng::Time::RealtimeSinceStartup() - m_dragTime;
    // +1 turns towards the next page, -1 towards the previous one, 0 keeps it. Content moving
    // left (x) or up (y) shows what follows.
    int turn = 0;
    if (std::fabs(along) > SWIPE_DISTANCE && elapsed < SWIPE_SECONDS) {
        float direction = along / moved.Length();
        if (direction >= SWIPE_DIRECTION)
            turn = horizontal ? -1 : 1;
        else if (direction <= -SWIPE_DIRECTION)
            turn = horizontal ? 1 : -1;
    } else {
        eng::RectTransform* view = View();
        const float half = view ? Axis(view->RectSize()) * 0.5f : 0.0f;
        const float displacement = Axis(content->anchoredPosition - m_contentPos);
        if (displacement > half)
            turn = horizontal ? -1 : 1;
        else if (displacement < -half)
            turn = horizontal ? 1 : -1;
    }
    const int target = m_currentPage + turn;
    if (turn != 0 && target >= 0 && target <= m_totalPage) GotoPage(target, true);
    // Otherwise the glide (switched on when the drag began) brings the content back to its page.
}

void VLPageView::OnFocus(bool focused) {
    if (focused) return;
    m_isIn = false;
    // The release may never arrive while the application is away: finish the drag now.
    if (m_dragEventData) {
        eng::PointerEventData e = *m_dragEventData;
        OnEndDrag(e);
    }
}

void VLPageView::LayOutCanvas() {
    if (eng::Canvas* canvas = GetGameObject()->GetComponentInParent<eng::Canvas>()) canvas->RebuildLayout();
}

void VLPageView::LateUpdate(float dt) {
    if (autoInit) {
        autoInit = false;
        // Pages placed by a layout group have their positions only after a layout pass.
        LayOutCanvas();
        Init(0);
    }
    if (m_drag) {
        ScrollRect::LateUpdate(dt);
        return;
    }
    if (!_enableUpdate || !content) return;
    eng::Vec2 pos = content->anchoredPosition;
    if (std::fabs(Axis(pos) - Axis(m_end)) > 1.0f) {
        SetContentPosition(eng::Vec2::Lerp(pos, m_end, pageDamp));
    } else {
        SetContentPosition(m_end);
        _enableUpdate = false;
        onScrollOver.Invoke();
    }
}
