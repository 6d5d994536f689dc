/*
 * Maps one research state onto three objects (idle, dev, end) and a badge. Owners call
 * SetBookRDState, which switches the objects, stores the state and then refreshes the badge from
 * it. Going from Dev to End passes through it twice: the first call only raises the animator flag
 * and shows the present, and the "complete" event at the end of the clip comes back through the
 * relay and OnAnimatorEvent as a second End, which hides the experiment. While research runs,
 * Update redraws the badge when the number of seconds changes.
 */
#include "game/room/furniture/XBookRDBehaviour.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "framework/utility/VLUtility.h"
#include "game/room/furniture/XAnimatorEvent.h"

// Built on the first call and shared by every display. It is const, so the "DevComplete" flag is
// set on each desk's own animator and not here.
std::shared_ptr<const eng::AnimatorController> XBookRDBehaviour::DevController() {
    static const std::shared_ptr<const eng::AnimatorController> controller = [] {
        auto bubble = std::make_shared<eng::AnimationClip>("RDDev", 0.8f, true);
        // The first and last keys are equal, so the 0.8 second loop restarts without a jump; the
        // shake below starts and ends at -8 for the same reason.
        eng::AnimationCurve pulse({{0.0f, 1.0f}, {0.4f, 1.15f}, {0.8f, 1.0f}});
        pulse.SmoothTangents();
        bubble->AddCurve("", eng::AnimProperty::ScaleX, pulse);
        bubble->AddCurve("", eng::AnimProperty::ScaleY, pulse);
        eng::AnimationCurve shake({{0.0f, -8.0f}, {0.2f, 8.0f}, {0.4f, -8.0f}, {0.6f, 8.0f}, {0.8f, -8.0f}});
        bubble->AddCurve("", eng::AnimProperty::Rotation, shake);

        // The experiment swells and vanishes; the present behind it is then all that is left.
        auto finish = std::make_shared<eng::AnimationClip>("RDComplete", 0.6f, false);
        eng::AnimationCurve grow({{0.0f, 1.0f}, {0.4f, 1.6f}, {0.6f, 0.0f}});
        finish->AddCurve("", eng::AnimProperty::ScaleX, grow);
        finish->AddCurve("", eng::AnimProperty::ScaleY, grow);
        // Holds the rotation at 0 for the whole clip, so the experiment does not vanish with a
        // tilt left over from the shake.
        finish->AddCurve("", eng::AnimProperty::Rotation, eng::AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 0.0f));
        eng::AnimationEvent done;
        // Equal to the clip's length, so the event comes when the scale has reached 0 and hiding
        // the object is not noticeable.
        done.time = 0.6f;
        done.function = "SendEvent";
        done.stringParameter = "complete";
        finish->AddEvent(done);

        auto c = std::make_shared<eng::AnimatorController>("BookRD");
        c->AddParameter("DevComplete", eng::AnimParamType::Bool, 0.0f);
        eng::AnimState dev;
        dev.name = "Dev";
        dev.clip = bubble;
        c->AddState(dev);
        eng::AnimState complete;
        complete.name = "Complete";
        complete.clip = finish;
        c->AddState(complete);
        eng::AnimTransition t;
        t.from = "Dev";
        t.to = "Complete";
        t.conditions.push_back({"DevComplete", eng::AnimConditionMode::If, 0.0f});
        c->AddTransition(t);
        c->SetDefaultState("Dev");
        return c;
    }();
    return controller;
}

// Must run before Start, which registers with the relay given here.
void XBookRDBehaviour::SetUp(eng::GameObject* idle, eng::GameObject* dev, eng::GameObject* end,
                             eng::Animator* devAnimator, XAnimatorEvent* animatorEvent) {
    m_BookRDIdle = idle;
    m_BookRDDev = dev;
    m_BookRDEnd = end;
    m_BookRDDevAnimator = devAnimator;
    m_AnimatorEvent = animatorEvent;
}

void XBookRDBehaviour::SetBadge(eng::SpriteRenderer* back, eng::TextMesh* label) {
    m_BadgeBack = back;
    m_BadgeLabel = label;
    // Brings a badge attached late into line with the current state.
    RefreshBadge();
}

std::string XBookRDBehaviour::BadgeText() const {
    eng::TextMesh* label = m_BadgeLabel.Get();
    // A hidden label keeps its last text, so its active flag decides: after End and then None it
    // still holds the done text, but the result is empty.
    return label && label->GetGameObject()->IsActiveSelf() ? label->GetText() : std::string();
}

// Running: dark with the time left (ticking once a second); done: green with the done text.
void XBookRDBehaviour::RefreshBadge() {
    eng::SpriteRenderer* back = m_BadgeBack.Get();
    eng::TextMesh* label = m_BadgeLabel.Get();
    const bool shown = m_State == XBookRDType::Dev || m_State == XBookRDType::End;
    if (back) {
        back->GetGameObject()->SetActive(shown);
        back->SetColor(m_State == XBookRDType::End ? eng::Color::Hex(0x4CAF50) : eng::Color::Hex(0x4A3222, 0.88f));
    }
    if (!label) return;
    label->GetGameObject()->SetActive(shown);
    if (m_State == XBookRDType::End) {
        label->SetText(DONE_TEXT);
    } else if (m_State == XBookRDType::Dev) {
        // Without a time source the value is -1, and any negative value shows as an ellipsis.
        const int64_t left = m_TimeLeft ? m_TimeLeft() : -1;
        m_ShownSeconds = left;
        // The second argument turns true from one hour on: 3599 passes false, 3600 passes true.
        label->SetText(left < 0 ? std::string("…") : VLUtility::TimeToString(left, left >= 3600));
    }
    // Updates are requested only while there is a countdown to show. SetTimeLeft does not come
    // through here, so set the source before switching to Dev.
    SetWantsUpdate(m_State == XBookRDType::Dev && m_TimeLeft != nullptr);
}

void XBookRDBehaviour::Update(float) {
    if (m_State != XBookRDType::Dev || !m_TimeLeft) return;
    // Compares with the value last drawn, so the text is rebuilt on a change and not every frame.
    if (m_TimeLeft() != m_ShownSeconds) RefreshBadge();
}

void XBookRDBehaviour::SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (eng::GameObject* g = go.Get()) g->SetActive(active);
}

void XBookRDBehaviour::SetBookRDState(XBookRDType type) {
    switch (type) {
    case XBookRDType::End:
        // The experiment stays visible over the present until its clip ends. Because m_State
        // becomes End right away, another End call takes the other branch and cuts the animation
        // short.
        if (m_State == XBookRDType::Dev) {
            SetActive(m_BookRDEnd, true);
            if (eng::Animator* a = m_BookRDDevAnimator.Get()) a->SetBool("DevComplete", true);
        } else {
            SetActive(m_BookRDIdle, false);
            SetActive(m_BookRDDev, false);
            SetActive(m_BookRDEnd, true);
        }
        break;
    case XBookRDType::Dev:
        SetActive(m_BookRDIdle, false);
        SetActive(m_BookRDDev, true);
        SetActive(m_BookRDEnd, false);
        // A new research starts its experiment from the top, not from a finished one.
        if (eng::Animator* a = m_BookRDDevAnimator.Get()) {
            // Clear the flag before playing "Dev"; if it were still set, the transition to
            // "Complete" would fire again.
            a->SetBool("DevComplete", false);
            a->Play("Dev");
        }
        break;
    case XBookRDType::None:
        SetActive(m_BookRDIdle, true);
        SetActive(m_BookRDDev, false);
        SetActive(m_BookRDEnd, false);
        break;
    default:
        break;
    }
    // Stored after the switch, because the End case needs the previous state, and before the
    // refresh, which reads the new one.
    m_State = type;
    RefreshBadge();
}

void XBookRDBehaviour::Start() {
    if (XAnimatorEvent* relay = m_AnimatorEvent.Get())
        m_ListenerId = relay->AddListener([this](const std::string& name) { OnAnimatorEvent(name); });
}

void XBookRDBehaviour::OnAnimatorEvent(const std::string& name) {
    if (name == "complete") SetBookRDState(XBookRDType::End);
}

void XBookRDBehaviour::OnDestroy() {
    // The callback captures this object, so it must not stay in a relay that outlives it. An id of
    // 0 means Start never registered.
    if (XAnimatorEvent* relay = m_AnimatorEvent.Get(); relay && m_ListenerId) relay->RemoveListener(m_ListenerId);
    m_ListenerId = 0;
}
