/*
 * Builds one manager on demand, hooks it into the Animation stage and steps the listed tweens from
 * there. While a step runs, additions wait in a second list, so the list being walked keeps its
 * size and order. Killing leaves a tween in its list; Compact drops it after the step and appends
 * the waiting ones. Counting and killing therefore go through both lists.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/FrameStages.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
TweenManager* g_Manager = nullptr;
}

TweenManager& TweenManager::Get() {
    if (!g_Manager) {
        g_Manager = new TweenManager();
        // Clearing the pointer lets the next Get build and register a fresh manager.
        SingletonRegistry::Register([] {
            delete g_Manager;
            g_Manager = nullptr;
        });
    }
    return *g_Manager;
}

bool TweenManager::Exists() { return g_Manager != nullptr; }

TweenManager::TweenManager() {
    m_StageId = FrameStages::Add(FrameStage::Animation, [this](float dt) { Update(dt, Time::UnscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    // The stage callback captures this, so it has to go before the object does.
    FrameStages::Remove(m_StageId);
    // Killing releases the callbacks' captures; handles held elsewhere read as inactive.
    auto all = std::move(m_Tweens);
    for (auto& t : all) t->Kill();
    for (auto& t : m_Added) t->Kill();
}

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    if (m_Updating) {
        m_Added.push_back(std::move(tween));
    } else {
        m_Tweens.push_back(std::move(tween));
    }
}

void TweenManager::Update(float dt, float unscaledDt) {
    m_Updating = true;
    // Index loop: tweens created by callbacks go to m_Added and start next frame.
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        Tween* t = m_Tweens[i].get();
        if (t->m_Killed || t->m_InSequence) continue;
        // A tween whose target has died is ended before Advance, because its getter and setter may
        // hold a raw pointer to that target.
        if (!t->TargetAlive()) {
            t->DoKill();
            continue;
        }
        t->Advance(t->m_IgnoreTimeScale ? unscaledDt : dt);
    }
    m_Updating = false;
    Compact();
}

void TweenManager::Compact() {
    m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(),
                                  [](const TweenPtr& t) { return t->m_Killed || t->m_InSequence; }),
                   m_Tweens.end());
    // Appending after the erase keeps creation order. A waiting tween that is already dead comes
    // along and leaves at the next Compact.
    for (auto& t : m_Added) m_Tweens.push_back(std::move(t));
    m_Added.clear();
}

size_t TweenManager::Count() const {
    size_t n = 0;
    for (auto& t : m_Tweens) n += (!t->m_Killed && !t->m_InSequence) ? 1 : 0;
    for (auto& t : m_Added) n += (!t->m_Killed && !t->m_InSequence) ? 1 : 0;
    return n;
}

size_t TweenManager::PlayingCount() const {
    size_t n = 0;
    for (auto& t : m_Tweens) n += (!t->m_InSequence && t->IsPlaying()) ? 1 : 0;
    for (auto& t : m_Added) n += (!t->m_InSequence && t->IsPlaying()) ? 1 : 0;
    return n;
}

void TweenManager::KillAll() {
    auto all = m_Tweens;
    for (auto& t : all) t->Kill();
    auto added = m_Added;
    for (auto& t : added) t->Kill();
    // During a step the compaction is left to Update, whose index loop is still walking m_Tweens.
    if (!m_Updating) Compact();
}

int TweenManager::KillTarget(const Object* target) {
    if (!target) return 0;
    int n = 0;
    // The copied pointers keep the tweens alive through the loop; the killed ones stay listed
    // until the next compaction.
    auto all = m_Tweens;
    all.insert(all.end(), m_Added.begin(), m_Added.end());
    for (auto& t : all) {
        if (!t->m_Killed && t->m_HasTarget && t->m_Target.Get() == target) {
            t->Kill();
            ++n;
        }
    }
    return n;
}

int TweenManager::KillId(int id) {
    int n = 0;
    auto all = m_Tweens;
    all.insert(all.end(), m_Added.begin(), m_Added.end());
    for (auto& t : all) {
        if (!t->m_Killed && t->m_Id == id) {
            t->Kill();
            ++n;
        }
    }
    return n;
}

} // namespace eng
