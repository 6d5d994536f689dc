/*
 * Assembles a monster's scene figure and animates it. Decorate puts body, agent, animator, bar and
 * tap target on a root and routes the agent's arrival to OnPathEnd. Walk stores the goal,
 * RefreshPath searches for a way, and arrival comes from the agent or, when the goal cannot be
 * reached, from Update; both end in OnPathEnd, which runs the stored action. Walk clip, study bob,
 * jump and squash share one body transform, so Sit switches the animator off before the bob takes
 * over, and the sign of the body's x scale carries the facing throughout.
 */
#include "game/room/monster/XMonsterBehaviour.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/path/PathAgent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/audio/XAudio.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/monster/XMonsterHP.h"
#include "game/room/scene/XFigurePrefabs.h"

namespace {
const char* BODY = "Body";
const eng::Color HP_BACK = eng::Color::Hex(0x4A3222, 0.75f);
const eng::Color HP_FILL = eng::Color::Hex(0x4CAF50);

// Reads a two-number array. A missing key, another length or a non-number gives the fallback
// instead of an exception, so a faulty figure entry still builds.
eng::Vec2 Pair(const nlohmann::json& j, const char* key, eng::Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

eng::SpriteRenderer* BarSprite(eng::GameObject* go, const char* name, eng::Vec2 sizePx, eng::Color color, int order) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::MakeShape(name, eng::SpriteShape::RoundRect, sizePx, color, sizePx.y * 0.5f));
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    // Sizes arrive in reference pixels, 100 to a world unit: 80 by 10 becomes 0.8 by 0.1.
    r->SetSize(sizePx / 100.0f);
    r->SetSortingLayerName("Room");
    r->SetSortingOrder(order);
    return r;
}
} // namespace

// The curves hold absolute local heights with bodyOffset.y built in, so a controller fits only a
// body that rests at that same height.
std::shared_ptr<eng::AnimatorController> XMonsterBehaviour::MakeWalkController(eng::Vec2 bodyOffset) {
    auto idle = std::make_shared<eng::AnimationClip>("idle", WALK_BOB_TIME, true);
    idle->AddCurve(BODY, eng::AnimProperty::PositionY,
                   eng::AnimationCurve::Constant(0.0f, WALK_BOB_TIME, bodyOffset.y));
    // A hop per step: up and down twice per cycle, with a slight squash on landing.
    auto walk = std::make_shared<eng::AnimationClip>("walk", WALK_BOB_TIME, true);
    const float half = WALK_BOB_TIME * 0.5f;
    // With a cycle of 0.32 the body is down at 0, 0.16 and 0.32 and at its highest at 0.08 and
    // 0.24. First and last key are equal, so the loop has no jump.
    eng::AnimationCurve bob({{0.0f, bodyOffset.y},
                             {half * 0.5f, bodyOffset.y + WALK_BOB_HEIGHT},
                             {half, bodyOffset.y},
                             {half * 1.5f, bodyOffset.y + WALK_BOB_HEIGHT},
                             {WALK_BOB_TIME, bodyOffset.y}});
    bob.SmoothTangents();
    walk->AddCurve(BODY, eng::AnimProperty::PositionY, bob);
    eng::AnimationCurve squash(
        {{0.0f, 0.94f}, {half * 0.5f, 1.04f}, {half, 0.94f}, {half * 1.5f, 1.04f}, {WALK_BOB_TIME, 0.94f}});
    squash.SmoothTangents();
    walk->AddCurve(BODY, eng::AnimProperty::ScaleY, squash);
    auto c = std::make_shared<eng::AnimatorController>("MonsterWalk");
    c->AddParameter("Walk", eng::AnimParamType::Bool, 0.0f);
    c->AddState({"Idle", idle, 1.0f, ""});
    c->AddState({"Walk", walk, 1.0f, ""});
    // Both transitions test the same bool in opposite senses, so setting "Walk" is all a caller
    // needs to do to switch clips.
    c->AddTransition({"Idle", "Walk", {{"Walk", eng::AnimConditionMode::If, 0.0f}}, false, 1.0f});
    c->AddTransition({"Walk", "Idle", {{"Walk", eng::AnimConditionMode::IfNot, 0.0f}}, false, 1.0f});
    c->SetDefaultState("Idle");
    return c;
}

XMonsterBehaviour* XMonsterBehaviour::Decorate(eng::GameObject* root, eng::Vec2 bodyOffset, eng::Vec2 touchSize,
                                               eng::Vec2 hpOffset, eng::Vec2 hpSize, int hpLayer) {
    // The child must carry this name because the clip curves address it by name; a body already on
    // the figure is reused.
    eng::Transform* bodyTf = root->GetTransform()->FindChild(BODY);
    eng::GameObject* body = bodyTf ? bodyTf->GetGameObject() : eng::GameObject::Create(BODY, root);
    auto* renderer = body->GetComponent<eng::SpriteRenderer>();
    if (!renderer) renderer = body->AddComponent<eng::SpriteRenderer>();
    body->GetTransform()->SetLocalPosition({bodyOffset.x, bodyOffset.y, 0.0f});

    auto* agent = root->AddComponent<eng::PathAgent>();
    agent->SetMaxSpeed(WALK_SPEED);
    agent->SetCanMove(false);
    auto* animator = root->AddComponent<eng::Animator>(MakeWalkController(bodyOffset));
    // Agent and animator both start off. The figure stands still until Walk enables the animator
    // and PathCanMove lets the agent go.
    animator->SetEnabled(false);

    auto* hpGo = eng::GameObject::Create("HP", root);
    hpGo->SetLayer(hpLayer);
    hpGo->GetTransform()->SetLocalPosition({hpOffset.x, hpOffset.y, 0.0f});
    // Four pixels larger than the fill in each direction and one sorting step lower, so it shows
    // as a rim behind it.
    BarSprite(hpGo, "MonsterHPBack", hpSize + eng::Vec2{4.0f, 4.0f}, HP_BACK, 40);
    auto* fillGo = eng::GameObject::Create("Fill", hpGo);
    fillGo->SetLayer(hpLayer);
    auto* fill = BarSprite(fillGo, "MonsterHPFill", hpSize, HP_FILL, 41);
    auto* hp = hpGo->AddComponent<XMonsterHP>();
    hp->SetRenderer(fill);
    // Hides the fill as well, since that is a child; HPVisible shows both again.
    hpGo->SetActive(false);

    XObjectTouchHandle* touch = nullptr;
    // A size of zero leaves the figure without collider and handle, and SetClickEvent then does
    // nothing.
    if (touchSize.x > 0.0f && touchSize.y > 0.0f) {
        auto* box = root->AddComponent<eng::BoxCollider2D>();
        box->SetSize(touchSize / 100.0f);
        // The collider sits on the root, not on the body, so the tap area stays put while the body
        // hops or is squashed.
        box->SetOffset(bodyOffset);
        touch = root->AddComponent<XObjectTouchHandle>();
    }

    root->AddComponent<XAudio>(TOUCH_SOUND, VLAudioPlayMode::OnecEndPlay);
    auto* b = root->AddComponent<XMonsterBehaviour>();
    // These references are filled in only here. On a component added in another way they are
    // empty, and the methods that need them return early or give defaults.
    b->m_Renderer = renderer;
    b->m_HP = hp;
    b->m_PathAgent = agent;
    b->m_Animator = animator;
    b->m_Touch = touch;
    b->m_BodyRest = {bodyOffset.x, bodyOffset.y, 0.0f};
    // Holds the component by plain pointer, which relies on agent and component living on the same
    // root.
    agent->SetOnTargetReached([b] { b->OnPathEnd(); });
    return b;
}

void XMonsterBehaviour::InstallDecorator() {
    XFigurePrefabs::SetDecorator(
        "monster", [](eng::GameObject* root, const nlohmann::json& figure, const std::string& source) {
            const eng::Vec2 offset = Pair(figure, "offset", {0.0f, 0.0f});
            const eng::Vec2 size = Pair(figure, "size", {100.0f, 100.0f});
            eng::Vec2 touchSize{0.0f, 0.0f};
            if (auto it = figure.find("touch"); it != figure.end() && it->is_object())
                touchSize = Pair(*it, "size", size);
            else
                eng::ErrorLog("{}: monster figure without \"touch\"; it cannot be tapped", source);
            // A figure 100 pixels high gets its bar 0.6 units above the root, unless the "hpBar"
            // entry gives an offset.
            eng::Vec2 hpOffset{0.0f, size.y / 100.0f * 0.6f};
            eng::Vec2 hpSize{80.0f, 10.0f};
            int hpLayer = eng::Layers::NameToLayer("RenovateHide");
            if (auto it = figure.find("hpBar"); it != figure.end() && it->is_object()) {
                hpOffset = Pair(*it, "offset", hpOffset);
                hpSize = Pair(*it, "size", hpSize);
                if (auto l = it->find("layer"); l != it->end() && l->is_string()) {
                    const int named = eng::Layers::NameToLayer(l->get<std::string>());
                    // An unknown layer name leaves the default in place; if that one does not
                    // exist either, the bar takes the root's layer below.
                    if (named >= 0) hpLayer = named;
                }
            } else {
                eng::ErrorLog("{}: monster figure without \"hpBar\"; a default bar is used", source);
            }
            if (hpLayer < 0) hpLayer = root->GetLayer();
            Decorate(root, offset, touchSize, hpOffset, hpSize, hpLayer);
        });
}

// Needs a Walk call first, which sets both the agent's destination and m_Goal.
void XMonsterBehaviour::RefreshPath() {
    eng::PathAgent* agent = m_PathAgent.Get();
    if (!agent) return;
    if (!agent->SearchPath()) {
        // No graph or no walkable floor: go straight there rather than stand in the door forever.
        eng::Log::Warn("monster: no path to ({:.2f}, {:.2f}); it is placed there", m_Goal.x, m_Goal.y);
        // Only marks the arrival. Update carries it out, and only while the agent may move, so the
        // path-end action does not run inside this call.
        m_ArrivePending = true;
    }
}

void XMonsterBehaviour::PathCanMove(bool canMove) {
    if (eng::PathAgent* agent = m_PathAgent.Get()) agent->SetCanMove(canMove);
}

bool XMonsterBehaviour::PathCanMove() const {
    eng::PathAgent* agent = m_PathAgent.Get();
    return agent && agent->CanMove();
}

float XMonsterBehaviour::HP() const { return m_HP ? m_HP->Value() : 0.0f; }

void XMonsterBehaviour::HP(float value) {
    if (XMonsterHP* hp = m_HP.Get()) hp->Value(value);
}

void XMonsterBehaviour::HPVisible(bool visible) {
    if (XMonsterHP* hp = m_HP.Get()) hp->GetGameObject()->SetActive(visible);
}

bool XMonsterBehaviour::IsHPVisible() const {
    XMonsterHP* hp = m_HP.Get();
    return hp && hp->GetGameObject()->IsActiveSelf();
}

void XMonsterBehaviour::Attacking() {
    // A tap during a jump starts no second one; the flag also makes Update hold the study bob,
    // which writes the same local position.
    if (m_IsAttacking) return;
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (!r) return;
    m_IsAttacking = true;
    if (!m_JumpTween) {
        eng::Transform* body = r->GetTransform();
        // It lands where the body rests, wherever the study bob had it.
        m_JumpTween = eng::Tweens::LocalJump(body, m_BodyRest, JUMP_POWER, 1, JUMP_TIME);
        // Keeps the finished tween alive, so the one built on the first tap can be restarted for
        // later ones.
        m_JumpTween->SetAutoKill(false);
        m_JumpTween->OnComplete([this] { m_IsAttacking = false; });
    }
    m_JumpTween->Restart();
}

// Unlike the jump, a new tap restarts the squash from its beginning, with the new strength.
void XMonsterBehaviour::Squash(float strength) {
    m_SquashStrength = strength;
    m_SquashLeft = SQUASH_TIME;
}

void XMonsterBehaviour::Sit() {
    m_Studying = true;
    if (eng::Animator* a = m_Animator.Get()) {
        a->SetBool("Walk", false);
        // Off before the body is reset below, or the animator could write the hop pose over it
        // again.
        a->SetEnabled(false);
    }
    PathCanMove(false);
    // The walk cycle may have stopped mid-hop.
    if (eng::SpriteRenderer* r = m_Renderer.Get()) {
        eng::Transform* body = r->GetTransform();
        body->SetLocalPosition(m_BodyRest);
        eng::Vec3 s = body->GetLocalScale();
        // Only the height is reset, as the walk clip leaves it between 0.94 and 1.04; x keeps its
        // sign and with it the facing.
        body->SetLocalScale({s.x, 1.0f, s.z});
    }
}

// Sets goal and animation but neither calls SearchPath nor lets the agent move; RefreshPath and
// PathCanMove do that.
void XMonsterBehaviour::Walk(eng::Vec3 position, bool snapOnArrival) {
    m_Studying = false;
    m_Goal = position;
    m_SnapOnArrival = snapOnArrival;
    // An arrival still pending for the previous goal would otherwise put the monster straight onto
    // the new one.
    m_ArrivePending = false;
    if (eng::PathAgent* agent = m_PathAgent.Get()) agent->SetDestination(position);
    if (eng::Animator* a = m_Animator.Get()) {
        a->SetEnabled(true);
        a->SetBool("Walk", true);
    }
}

void XMonsterBehaviour::GoToDesk(eng::Vec3 position) { Walk(position, true); }

void XMonsterBehaviour::LiveClassroom(eng::Vec3 position) { Walk(position, false); }

void XMonsterBehaviour::SetClickEvent(std::function<void()> action) {
    XObjectTouchHandle* touch = m_Touch.Get();
    if (!touch) return;
    // Has to read the action before the move below, which leaves it in an unspecified state.
    touch->SetRaycastTarget(static_cast<bool>(action));
    touch->ClickEvent = std::move(action);
}

void XMonsterBehaviour::SetPathEndEvent(std::function<void()> action) { m_PathEnd = std::move(action); }

void XMonsterBehaviour::Face(eng::Vec3 scale) {
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (!r) return;
    eng::Transform* body = r->GetTransform();
    eng::Vec3 s = body->GetLocalScale();
    // Takes only the direction from the argument and keeps the current width: x 1.1 turned to the
    // right becomes -1.1. A width of 0 counts as 1, so the body cannot stay collapsed.
    body->SetLocalScale({scale.x * std::abs(s.x == 0.0f ? 1.0f : s.x), s.y, s.z});
}

void XMonsterBehaviour::SitDirection() { Face(m_Left); }

void XMonsterBehaviour::WalkDirection() {
    eng::PathAgent* agent = m_PathAgent.Get();
    if (!agent) return;
    const float vx = agent->DesiredVelocity().x;
    if (vx == 0.0f) return; // standing: keep the last facing
    // A positive x scale shows the figure facing left, so moving left gives 1 and moving right the
    // mirrored -1.
    Face(vx < 0.0f ? m_Left : m_Right);
}

bool XMonsterBehaviour::FacesLeft() const {
    eng::SpriteRenderer* r = m_Renderer.Get();
    return !r || r->GetTransform()->GetLocalScale().x > 0.0f;
}

float XMonsterBehaviour::MonsterHeight() const { return MonsterSize().y * 100.0f; }

eng::Vec2 XMonsterBehaviour::MonsterSize() const {
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (!r) return {};
    const eng::Rect b = r->Bounds();
    return {b.width, b.height};
}

void XMonsterBehaviour::Update(float dt) {
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (r && (m_Studying || m_SquashLeft > 0.0f)) {
        eng::Transform* body = r->GetTransform();
        if (m_Studying && !m_IsAttacking) {
            m_StudyClock = std::fmod(m_StudyClock + dt, STUDY_BOB_TIME);
            const float phase = m_StudyClock / STUDY_BOB_TIME * 6.2831853f;
            // At clock 0.4 of 1.6 the phase is a quarter turn, so the body stands at its highest,
            // 0.025 above rest.
            body->SetLocalPosition({m_BodyRest.x, m_BodyRest.y + STUDY_BOB_HEIGHT * std::sin(phase), m_BodyRest.z});
        }
        if (m_SquashLeft > 0.0f) {
            m_SquashLeft = std::max(0.0f, m_SquashLeft - dt);
            // Squashed at once, then a damped spring back through a small stretch.
            const float t = 1.0f - m_SquashLeft / SQUASH_TIME;
            // With strength 1, k starts at 0.16, giving a body 1.16 wide and 0.84 high. At t = 2/3
            // it is about -0.053, the slight stretch, and at t = 1 it is 0, so the scale ends at
            // exactly 1.
            const float k = 0.16f * m_SquashStrength * std::cos(t * 4.712389f) * (1.0f - t);
            const float sign = body->GetLocalScale().x < 0.0f ? -1.0f : 1.0f;
            body->SetLocalScale({sign * (1.0f + k), 1.0f - k, 1.0f});
        }
    }
    eng::PathAgent* agent = m_PathAgent.Get();
    if (!agent || !agent->CanMove()) return;
    // A goal cut off from the floor gives a partial path that never reports arrival: once the
    // agent has walked as far as it can, the monster steps onto the goal itself.
    if (!m_ArrivePending && agent->HasPath() && agent->IsPathPartial() && agent->RemainingDistance() <= 1e-3f)
        m_ArrivePending = true;
    if (m_ArrivePending) {
        // Cleared before OnPathEnd, because the action may start another walk whose failed search
        // sets it again.
        m_ArrivePending = false;
        agent->ClearPath();
        // Applies to a walk to the door too: the agent could not get there, so the monster is
        // placed on the goal.
        m_SnapOnArrival = true;
        OnPathEnd();
    }
}

void XMonsterBehaviour::OnPathEnd() {
    // Done before the action runs, so that it finds the monster already in its final place.
    if (m_SnapOnArrival) GetTransform()->SetPosition(m_Goal);
    if (m_PathEnd) {
        // Runs a copy, since the action may set another path-end event and would otherwise destroy
        // itself while running.
        auto action = m_PathEnd;
        action();
    }
}

void XMonsterBehaviour::OnDestroy() {
    // The tween's completion callback holds this component and the tween moves the body, so it
    // must not outlive either.
    if (m_JumpTween) m_JumpTween->Kill();
    m_JumpTween.reset();
    m_PathEnd = nullptr;
    if (XObjectTouchHandle* touch = m_Touch.Get()) touch->ClickEvent = nullptr;
}
