/*
 * Keeps enabled animators in a list of borrowed pointers and advances them from an Animation stage
 * callback. Each animator holds its own index in m_Slot, so removal finds its entry without a
 * search and leaves a null there. Update closes the gaps after its pass and renumbers the slots.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FrameStages.h"
#include "engine/core/SingletonRegistry.h"

namespace eng {

namespace {
AnimatorSystem* g_System = nullptr;
}

AnimatorSystem& AnimatorSystem::Get() {
    if (!g_System) {
        g_System = new AnimatorSystem();
        SingletonRegistry::Register([] {
            delete g_System;
            g_System = nullptr;
        });
    }
    return *g_System;
}

bool AnimatorSystem::Exists() { return g_System != nullptr; }

AnimatorSystem::AnimatorSystem() {
    m_StageId = FrameStages::Add(FrameStage::Animation, [this](float dt) { Update(dt); });
}

AnimatorSystem::~AnimatorSystem() {
    FrameStages::Remove(m_StageId);
    for (Animator* a : m_Animators) {
        if (a) a->m_Slot = -1;
    }
}

void AnimatorSystem::Add(Animator* animator) {
    if (animator->m_Slot >= 0) return;
    animator->m_Slot = static_cast<int>(m_Animators.size());
    m_Animators.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    if (animator->m_Slot < 0) return;
    // Nulling instead of erasing keeps the other slots and a running Update loop valid: removing
    // slot 1 of [A, B, C] leaves [A, null, C].
    m_Animators[static_cast<size_t>(animator->m_Slot)] = nullptr;
    animator->m_Slot = -1;
    m_HasHoles = true;
}

void AnimatorSystem::Update(float dt) {
    // Animators enabled during the pass start next frame; disabled ones leave a hole.
    const size_t n = m_Animators.size();
    // Goes by index because an Add during the pass may reallocate the list.
    for (size_t i = 0; i < n; ++i) {
        if (Animator* a = m_Animators[i]) a->Advance(dt);
    }
    if (m_HasHoles) {
        // The order is kept, so C above moves from slot 2 to slot 1.
        m_Animators.erase(std::remove(m_Animators.begin(), m_Animators.end(), nullptr), m_Animators.end());
        for (size_t i = 0; i < m_Animators.size(); ++i) m_Animators[i]->m_Slot = static_cast<int>(i);
        m_HasHoles = false;
    }
}

size_t AnimatorSystem::Count() const {
    return static_cast<size_t>(std::count_if(m_Animators.begin(), m_Animators.end(), [](Animator* a) { return a; }));
}

} // namespace eng
