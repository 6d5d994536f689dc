/*
 * Builds the cup celebration and runs its entrance as two chained tweens. Play resets the view,
 * fades the backdrop to half black, then grows the cup and finally reveals the box. Despite its
 * name, m_Ban is true when closing is allowed: Play clears it, the end of the second tween sets it
 * and CloseView tests it. Showing the view without calling Play therefore leaves its close
 * controls without effect.
 */
#include "game/ui/small/XCupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/XButtonAudio.h"
#include "game/config/XSchoolLevelVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

using eng::Color;

void XCupPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XCupPanel::Build);
}

eng::GameObject* XCupPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XCupPanel");
    auto* view = root->AddComponent<XCupPanel>();
    auto* bg = XUIStyle::Fill(root, "BG");
    view->m_BG = bg->AddComponent<eng::Image>();
    view->m_BG->color = Color(0, 0, 0, 0);
    view->m_BGBtn = bg->AddComponent<eng::Button>();
    // The backdrop fills the screen, so a tap on it works as a second close control. The listener
    // holds a Ref instead of a raw pointer and does nothing once the view is gone.
    view->m_BGBtn->AddListener([ref = eng::Ref<XCupPanel>(view)] {
        if (ref) ref->CloseView();
    });

    XUIStyle::AddLabel(XUIStyle::Node(root, "Title", {0.5f, 0.5f}, {560, 64}, {0, 300}), "学校升级啦！", 44,
                       XUIStyle::GOLD, eng::TextAnchor::MiddleCenter, true, 3)
        ->raycastTarget = false;
    auto* cup = XUIStyle::Node(root, "Cup", {0.5f, 0.5f}, {280, 280}, {0, 90});
    view->m_Cup = XUIStyle::AddImage(cup, nullptr, eng::ImageType::Simple);
    view->m_Cup->preserveAspect = true;
    // The cup lets taps through, so they reach the backdrop button behind it.
    view->m_Cup->raycastTarget = false;

    // The box: the level's name and the close control, shown once the cup is in place.
    auto* box = XUIStyle::Node(root, "Box", {0.5f, 0.5f}, {480, 220}, {0, -170});
    XUIStyle::AddImage(box, XUIStyle::PanelSprite());
    view->m_LevelTxt = XUIStyle::AddLabel(XUIStyle::Node(box, "Level", {0.5f, 1}, {440, 64}, {0, -24}), "", 36,
                                          XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
    view->m_CloseBtn = XUIStyle::TextButton(box, "CloseBtn", "太棒了", {0.5f, 0}, {240, 80}, {0, 28});
    view->m_CloseBtn->AddListener([ref = eng::Ref<XCupPanel>(view)] {
        if (ref) ref->CloseView();
    });
    view->m_Box = box;
    box->SetActive(false);
    return root;
}

void XCupPanel::Show() {
    VLUIBaseView::Show();
    // There is no frame to hand over here; the entrance belongs to Play.
    XSmallPanelKit::Present(this, nullptr);
}

void XCupPanel::Play(const XSchoolLevelVo& level) {
    // Cleared first, since a true left by an earlier play would let a tap close the panel in the
    // middle of the new entrance.
    m_Ban = false;
    m_Box->SetActive(false);
    m_LevelTxt->SetText(level.LevelName());
    m_BG->color = Color(0, 0, 0, 0);
    eng::Transform* cup = m_Cup->GetTransform();
    // The cup starts with no width or height, so it stays invisible during the fade; z stays 1.
    cup->SetLocalScale({0, 0, 1});
    m_Cup->sprite = XSmallPanelKit::AssetSprite(level.AssetsID());

    // The tween callbacks below can run after the view is destroyed, so each of them tests this
    // Ref before touching a member.
    eng::Ref<XCupPanel> self(this);
    eng::Tweens::ToColor([self] { return self ? self->m_BG->color : Color(); },
                         [self](const Color& c) {
                             if (self) self->m_BG->color = c;
                         },
                         Color(0, 0, 0, 0.5f), FADE_TIME)
        ->SetTarget(m_BG)
        .OnComplete([self] {
            if (!self) return;
            // Starting the growth from the fade's completion keeps the two in sequence: 1.5 s of
            // fade plus 0.5 s of growth make 2 s before the box appears. OutBack overshoots full
            // size and settles back.
            eng::Tweens::Scale(self->m_Cup->GetTransform(), 1.0f, GROW_TIME)
                ->SetEase(eng::Ease::OutBack)
                .OnComplete([self] {
                    if (!self) return;
                    self->m_Box->SetActive(true);
                    self->m_Ban = true;
                });
        });
}

void XCupPanel::CloseView() {
    // Because this overrides the base method, the buttons and the screen tour meet the same gate.
    // A call that comes too early is dropped, not remembered.
    if (m_Ban) VLUIBaseView::CloseView();
}
