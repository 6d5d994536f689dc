/*
 * Keeps the skill's buff on the monsters seated in the classroom while the owner sits. Execute
 * checks the seats at once and then leaves Check to the scheduler; Check compares each slot with
 * the monster tracked there and ends the skill through UnExecute when the owner is gone or has
 * stood up.
 */
#include "game/room/buff/MeiLiSkill.h"

#include "framework/schedule/VLSchedule.h"
#include "game/room/buff/IXSkillOwner.h"
#include "game/room/buff/XBuffSystem.h"

// A function-local static is built on first use, so a source can be installed during static
// initialisation too.
MeiLiSkill::SeatSource& MeiLiSkill::Source() {
    static SeatSource source;
    return source;
}

void MeiLiSkill::SetSeatSource(SeatSource source) { Source() = std::move(source); }

MeiLiSkill::~MeiLiSkill() {
    if (m_Running && VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void MeiLiSkill::Execute() {
    XSkill::Execute();
    // Set before Check, which returns at once while the flag is false.
    m_Running = true;
    Check(0.0f);
    if (!m_Running) return; // the owner was not sitting: undone already
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &MeiLiSkill::Check), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
}

void MeiLiSkill::Check(float) {
    if (!m_Running) return;
    if (!m_Monster || m_Monster->CurStateID() != SIT_STATE) {
        UnExecute();
        return;
    }
    m_ClassroomDesks = Source() ? Source()() : Seats{};
    for (int slot = 0; slot < DESK_COUNT; ++slot) {
        eng::Ref<IXSkillOwner>& tracked = m_Monsters[static_cast<size_t>(slot)];
        const XClassroomSeat& seat = m_ClassroomDesks[static_cast<size_t>(slot)];
        if (!tracked && !seat.hasDesk) continue;
        IXSkillOwner* seated = seat.hasDesk ? seat.monster : nullptr;
        // An unchanged slot costs nothing. When B replaces A, B gets the buff and becomes the
        // tracked one.
        if (seated == tracked.Get()) continue;
        if (seated) {
            // Does nothing when the monster holds the buff already.
            if (XBuffSystem* buffs = seated->GetBuffSystem(); buffs && BuffID() > 0) buffs->AddBuff(BuffID());
        }
        // A monster that left keeps the buff until its buff system ends.
        tracked = seated;
    }
}

// Takes the buff back from the monsters tracked now, unlike Destroy, which forgets them and leaves
// their buffs alone.
void MeiLiSkill::UnExecute() {
    for (auto& tracked : m_Monsters) {
        if (IXSkillOwner* m = tracked.Get()) {
            if (XBuffSystem* buffs = m->GetBuffSystem(); buffs && BuffID() > 0) buffs->RemoveBuff(BuffID());
        }
        tracked = nullptr;
    }
    m_ClassroomDesks = Seats{};
    if (m_Running && VLSchedule::Exists())
        VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &MeiLiSkill::Check), this);
    m_Running = false;
    XSkill::UnExecute();
}

void MeiLiSkill::Destroy() {
    for (auto& tracked : m_Monsters) tracked = nullptr;
    m_ClassroomDesks = Seats{};
    if (m_Running && VLSchedule::Exists())
        VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &MeiLiSkill::Check), this);
    m_Running = false;
    XSkill::Destroy();
}
