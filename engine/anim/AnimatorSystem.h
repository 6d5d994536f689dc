// Advances every enabled animator once per frame from the application's Animation stage, in the
// order they were enabled. Installed on first use; kept in the singleton registry so that tests
// that reset it start clean. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Animator;

class AnimatorSystem {
public:
    static AnimatorSystem& Get();
    static bool Exists();

    void Update(float dt);
    size_t Count() const;

    ~AnimatorSystem();

private:
    AnimatorSystem();
    void Add(Animator* animator);
    void Remove(Animator* animator);

    std::vector<Animator*> m_Animators;
    bool m_HasHoles = false;
    int m_StageId = 0;

    friend class Animator;
};

} // namespace eng
