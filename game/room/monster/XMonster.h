// A student of the school: the logic side of one monster in the room. It owns its state machine,
// its buff and skill systems and its attribute set, holds its per-desk data holder (shared with
// the room data manager) and refers to its scene object's XMonsterBehaviour and to its desk
// without owning them. Owned by XRoomCharacterMgr from creation until it reaches the door.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/room/XFSM.h"
#include "game/room/buff/IXBuffTarget.h"
#include "game/room/buff/IXSkillOwner.h"
#include "game/room/buff/XMonsterAttr.h"

namespace eng {
class GameObject;
}
class VLArgs;
class XBuffSystem;
class XClassroomDesk;
class XMonsterBehaviour;
class XMonsterCData;
class XMonsterVo;
class XSkillSystem;

class XMonster : public XFsmData, public IXBuffTarget, public IXSkillOwner {
public:
    // Taps closer together than this (seconds) count once.
    static constexpr float TOUCH_DELTATIME = 0.1f;

    // Keeps the row, creates the buff system and instantiates the row's figure at the origin.
    // A row whose asset is not a template throws std::runtime_error.
    explicit XMonster(const XMonsterVo* vo);
    ~XMonster() override;
    // What eng::Ref<XMonster> observes: callbacks held by components and states read the monster
    // as gone once it is deleted.
    const std::shared_ptr<eng::LifeToken>& LifeTokenOf() const { return m_Life; }

    // Listens to the room modes, arms the first tap and activates the machine.
    void Init();
    // Stops listening, releases the asset, ends the machine and the buff system, destroys the
    // scene object and forgets desk and data holder. Safe to call twice.
    void Destroy();
    bool IsDestroyed() const { return m_Destroyed; }

    virtual void TouchMonster();
    virtual void UpdateHP(float dlt);
    virtual void SitDesk();

    XMonsterBehaviour* MonsterBehaviour() const { return m_MonsterBehaviour.Get(); }
    const XMonsterVo* Vo() const { return m_Vo; }
    XClassroomDesk* ClassroomDesk() const { return m_ClassroomDesk; }
    void ClassroomDesk(XClassroomDesk* desk) { m_ClassroomDesk = desk; }
    // The desk type this monster was created for (10101-10106).
    int32_t ClassroomDeskType() const { return m_ClassroomDeskType; }
    void ClassroomDeskType(int32_t type) { m_ClassroomDeskType = type; }
    XFSM* FSM() const { return m_Fsm.get(); }
    void FSM(std::unique_ptr<XFSM> fsm) { m_Fsm = std::move(fsm); }
    XSkillSystem* SkillSystem() const { return m_SkillSystem.get(); }
    void SkillSystem(std::unique_ptr<XSkillSystem> skills);
    XBuffSystem* BuffSystem() const { return m_BuffSystem; }
    const std::shared_ptr<XMonsterCData>& MonsterCData() const { return m_MonsterCData; }
    void SetMonsterCData(std::shared_ptr<XMonsterCData> data) { m_MonsterCData = std::move(data); }
    void SetTransform(eng::Vec3 position);
    eng::Vec3 Position() const;
    // Seconds since the last accepted tap.
    float TouchTime() const { return m_Time; }

    // The income rules read the data holder's own attribute view; this copies the buffed
    // attributes into it (before a tap and before the leave command) so buffs and skills count.
    void SyncGoldAttr();
    // After the leave command: the payout's change of JinZhuValue, back into the attributes.
    void SyncGoldAttrBack();

    // IXBuffTarget
    IXBuffTarget* BuffTarget() override { return this; }
    XMonsterAttr* AttrMgr() override { return &m_MonsterAttr; }
    // IXSkillOwner
    XBuffSystem* GetBuffSystem() override { return m_BuffSystem; }
    int CurStateID() const override; // -1 once destroyed

protected:
    // Room modes: every monster waits in state 1 while the room is renovated.
    void OnEnterRenovate(const VLArgs& args);
    void OnExiteRenovate(const VLArgs& args);
    // After a tap: sound, gain text, jump.
    void PlayTouchEffect(int64_t gold, int32_t sizeLv);

    std::shared_ptr<eng::LifeToken> m_Life = std::make_shared<eng::LifeToken>();
    const XMonsterVo* m_Vo;
    std::shared_ptr<XMonsterCData> m_MonsterCData;
    eng::Ref<XMonsterBehaviour> m_MonsterBehaviour;
    eng::Ref<eng::GameObject> m_GameObject;
    std::unique_ptr<XFSM> m_Fsm;
    XClassroomDesk* m_ClassroomDesk = nullptr;
    XBuffSystem* m_BuffSystem = nullptr;
    std::unique_ptr<XSkillSystem> m_SkillSystem;
    XMonsterAttr m_MonsterAttr;
    eng::Vec3 m_Position;
    float m_Time = 0.0f;
    int32_t m_ClassroomDeskType = 0;
    int32_t m_AssetID = 0;
    bool m_Listening = false;
    bool m_Destroyed = false;
    bool m_AssetLoaded = false;
};
