// The classroom steps around the guide monster: stopping and restarting arrivals, walking the
// guide monster in, two counted taps on it, draining its health until it leaves, collecting
// its coins, and the welcome gold thrown from the dialog to the HUD. The guide monster advances
// group 1 when it sits and when it has left. Owned by their guide item; main thread only.
#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "game/guide/XGuideStep.h"

class XStopMonster : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XStopMonster>(); }
    void Execute() override;
};

class XRefreshMonster : public XGuideStep {
public:
    static constexpr int32_t GUIDE_MONSTER = 10023;
    static constexpr int32_t GUIDE_DESK = 10101;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XRefreshMonster>(); }
    void Execute() override;
    void onDestroy() override;

private:
    // A monster already at (or walking to) the guide desk leaves first, through its own leaving
    // state, so that its seat is given back before the guide monster takes the desk.
    void waitForDesk(float dlt);
    void sendGuideMonster();
    bool m_Ban = false;
    const void* m_Occupant = nullptr;
};

class XTouchMonster : public XGuideStep {
public:
    static constexpr int32_t TOUCHES = 2;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XTouchMonster>(); }
    void Execute() override;
};

class XMonsterTime : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XMonsterTime>(); }
    void Execute() override;
    void onDestroy() override;

private:
    bool m_Ban = false;
};

class XTouchGold : public XGuideStep {
public:
    static constexpr int32_t DESK = 10101;
    static constexpr int32_t GOLD = 700;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XTouchGold>(); }
    void Execute() override;
};

class XMainStepA : public XGuideStep {
public:
    static constexpr int32_t GOLD = 400;
    static constexpr int ICONS = 5;
    static constexpr const char* ICON_SPRITE = "WElement-jb";
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XMainStepA>(); }
    void Execute() override;
    void onDestroy() override;
    int Landed() const { return m_Count; }

private:
    void flyOne();
    void tick(float dlt);
    void land();
    eng::Vec3 m_StartPos;
    eng::Vec3 m_EndPos;
    int m_Count = 0;
    int m_Thrown = 0;
};
