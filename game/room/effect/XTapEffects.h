// Short-lived pictures that answer a tap in the room: the burst of a critical hit (a flash and
// sparkles flying out, bigger and more colourful the higher the level) and the ring where a tap
// found nothing. They move and fade only (no resizing), so each picture is rasterised once and
// drawn from the cache; each destroys itself when done. Main thread only.
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/math/Math.h"

class XTapEffects {
public:
    static constexpr float BURST_SECONDS = 0.45f;
    static constexpr float RING_SECONDS = 0.35f;
    // Critical levels as the tap reports them: 0 (A) to 3 (D); 4 is a normal tap.
    static constexpr int NORMAL_LEVEL = 4;

    // The colour of a tap's gain text and burst by its level.
    static eng::Color LevelColor(int level);
    // How much bigger a level shows than a normal tap (1 for a normal tap).
    static float LevelScale(int level);
    // A critical hit's burst at a world point; nothing for a normal tap. Returns its root.
    static eng::GameObject* Burst(eng::Vec3 at, int level);
    // The ring of an empty tap at a world point. Returns its root.
    static eng::GameObject* Ring(eng::Vec3 at);
};

// Catches the taps nothing else in the room took (it lies behind everything) and shows a ring.
class XEmptyTap : public eng::Component, public eng::IPointerClickHandler {
public:
    void OnPointerClick(eng::PointerEventData& e) override;
    int Count() const { return m_Count; }

private:
    int m_Count = 0;
};
