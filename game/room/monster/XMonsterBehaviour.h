// The scene side of a monster: its sprite, the walking agent, the animator with the "Walk" bool
// (a bobbing walk clip built in code), the health bar, the tap jump and the tap target. Added to
// every monster figure by the "monster" figure decorator (InstallDecorator), which also adds the
// tap sound; the references are found on the figure when it is built. The logic side (XMonster) drives it. Main thread
// only.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/JumpTween.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
class PathAgent;
class SpriteRenderer;
} // namespace eng
class XMonsterHP;
class XObjectTouchHandle;

class XMonsterBehaviour : public eng::Component {
public:
    static constexpr float WALK_SPEED = 1.6f; // world units per second
    static constexpr float JUMP_POWER = 0.2f;
    static constexpr float JUMP_TIME = 0.16f;
    static constexpr float WALK_BOB_HEIGHT = 0.06f; // of the walking clip
    static constexpr float WALK_BOB_TIME = 0.32f;
    static constexpr int TOUCH_SOUND = 28007;
    // Seated and studying: the body breathes up and down a little.
    static constexpr float STUDY_BOB_HEIGHT = 0.025f;
    static constexpr float STUDY_BOB_TIME = 1.6f;
    // A tap squashes the body (wider, lower) and lets it spring back; a critical one harder.
    static constexpr float SQUASH_TIME = 0.24f;

    XMonsterBehaviour() { SetWantsUpdate(true); }

    // Installs the "monster" figure decorator: sprite body, agent, animator, health bar ("hpBar"
    // entry) and tap target ("touch" entry). Once at start-up; repeating it replaces it.
    static void InstallDecorator();
    // What the decorator does, for a figure built by hand (tests, tools).
    static XMonsterBehaviour* Decorate(eng::GameObject* root, eng::Vec2 bodyOffset, eng::Vec2 touchSize,
                                       eng::Vec2 hpOffset, eng::Vec2 hpSize, int hpLayer);
    // The walk controller for a body resting at bodyOffset (local): "Idle" and "Walk" states.
    static std::shared_ptr<eng::AnimatorController> MakeWalkController(eng::Vec2 bodyOffset);

    // Search a path to the destination now (when a path graph exists).
    void RefreshPath();
    void PathCanMove(bool canMove);
    bool PathCanMove() const;
    float HP() const;
    void HP(float value);
    void HPVisible(bool visible);
    bool IsHPVisible() const;
    // The tap jump: nothing while one plays.
    void Attacking();
    bool IsAttacking() const { return m_IsAttacking; }
    // The squash of a tap, strength 1 for a normal one (more for critical hits).
    void Squash(float strength);
    bool IsStudying() const { return m_Studying; }
    // Seated: animator off, "Walk" false, no walking.
    void Sit();
    // Walk in to the seat; arrival ends exactly on it and runs the path-end event.
    void GoToDesk(eng::Vec3 position);
    // Walk out to the door; arrival runs the path-end event.
    void LiveClassroom(eng::Vec3 position);
    // The tap target accepts taps exactly while an action is set.
    void SetClickEvent(std::function<void()> action);
    void SetPathEndEvent(std::function<void()> action);
    void SitDirection();
    void WalkDirection();
    bool FacesLeft() const;
    // The sprite's drawn height in reference pixels, and its size in world units.
    float MonsterHeight() const;
    eng::Vec2 MonsterSize() const;

    eng::SpriteRenderer* Renderer() const { return m_Renderer.Get(); }
    XMonsterHP* HPBar() const { return m_HP.Get(); }
    eng::PathAgent* Agent() const { return m_PathAgent.Get(); }
    eng::Animator* AnimatorOf() const { return m_Animator.Get(); }
    XObjectTouchHandle* Touch() const { return m_Touch.Get(); }
    const std::shared_ptr<eng::JumpTween>& JumpTween() const { return m_JumpTween; }

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Walk(eng::Vec3 position, bool snapOnArrival);
    void OnPathEnd();
    void Face(eng::Vec3 scale);

    eng::Ref<eng::SpriteRenderer> m_Renderer;
    eng::Ref<XMonsterHP> m_HP;
    eng::Ref<eng::PathAgent> m_PathAgent;
    eng::Ref<eng::Animator> m_Animator;
    eng::Ref<XObjectTouchHandle> m_Touch;
    eng::Vec3 m_Left{1.0f, 1.0f, 1.0f};
    eng::Vec3 m_Right{-1.0f, 1.0f, 1.0f};
    bool m_IsAttacking = false;
    std::shared_ptr<eng::JumpTween> m_JumpTween;
    std::function<void()> m_PathEnd;
    eng::Vec3 m_Goal;
    bool m_SnapOnArrival = false;
    bool m_ArrivePending = false;
    eng::Vec3 m_BodyRest;
    bool m_Studying = false;
    float m_StudyClock = 0.0f;
    float m_SquashLeft = 0.0f;
    float m_SquashStrength = 1.0f;
};
