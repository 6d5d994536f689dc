// Keeps every live tween and advances them once per frame, in creation order, from the
// application's Animation stage (installed on first use). Killed tweens, and tweens taken into a
// sequence, leave the list at the next update. The manager lives in the singleton registry, so
// tests that reset the registry and the application start from nothing. Main thread only.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Object;

class TweenManager {
public:
    static TweenManager& Get();
    static bool Exists();

    // Makes a tween and lists it; it starts playing at the next update.
    template <typename T, typename... Args> static std::shared_ptr<T> Create(Args&&... args) {
        auto t = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        Get().Add(t);
        return t;
    }

    void Add(TweenPtr tween);
    // One step: scaled dt for most tweens, unscaled for those that ignore the time scale.
    void Update(float dt, float unscaledDt);
    // Live tweens, including finished ones kept for a restart.
    size_t Count() const;
    size_t PlayingCount() const;
    void KillAll();
    // Kills the tweens whose target is this object; returns how many.
    int KillTarget(const Object* target);
    int KillId(int id);

    ~TweenManager();

private:
    TweenManager();
    void Compact();

    std::vector<TweenPtr> m_Tweens;
    std::vector<TweenPtr> m_Added;
    bool m_Updating = false;
    int m_StageId = 0;
};

} // namespace eng
