// The classroom-wide skill: while its owner sits, every monster seated at one of the six
// classroom desks (the owner included) gets the skill's buff, checked once per frame from the
// scheduler. It stops for good when the owner leaves the sitting state. The classroom seats come
// from a source the room installs (the classroom desk manager). Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "game/room/buff/XSkill.h"

// One classroom desk slot as the skill sees it.
struct XClassroomSeat {
    bool hasDesk = false;
    IXSkillOwner* monster = nullptr; // seated there; null when the desk is empty
};

class MeiLiSkill : public XSkill {
public:
    static constexpr int DESK_COUNT = 6;
    static constexpr int SIT_STATE = 0;
    using Seats = std::array<XClassroomSeat, DESK_COUNT>;
    using SeatSource = std::function<Seats()>;

    explicit MeiLiSkill(const XSkillVo* vo) : XSkill(vo) {}
    ~MeiLiSkill() override;
    static std::unique_ptr<XSkill> Create(const XSkillVo* vo) { return std::make_unique<MeiLiSkill>(vo); }

    // Where the classroom's desks are read; without a source the classroom has no desks.
    static void SetSeatSource(SeatSource source);

    void Destroy() override;
    void Execute() override;
    void UnExecute() override;

    // The monster that got the buff through a slot (null when none, or when it is gone).
    IXSkillOwner* Tracked(int slot) const { return m_Monsters.at(static_cast<size_t>(slot)).Get(); }
    bool IsRunning() const { return m_Running; }

private:
    void Check(float dlt);
    static SeatSource& Source();

    // Checked: a tracked monster may be destroyed while the skill still runs.
    std::array<eng::Ref<IXSkillOwner>, DESK_COUNT> m_Monsters{};
    Seats m_ClassroomDesks{};
    bool m_Running = false;
};
