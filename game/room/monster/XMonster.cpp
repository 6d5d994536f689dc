/*
 * Builds one monster's figure, passes room events, study time and taps on to its state machine and
 * data holder, and takes everything down again. The constructor acquires the buff system, the
 * asset and the scene object; Init then subscribes and activates the machine, so a machine set
 * after Init is not started by it. UpdateHP turns elapsed study time into the bar and the switch
 * to the leaving state. TouchMonster syncs the attributes, takes the attack result and hands its
 * gold to the text and the spawner. Destroy releases it all once, whichever caller comes first.
 */
#include "game/room/monster/XMonster.h"

#include <stdexcept>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "framework/audio/VLAudioManager.h"
#include "game/audio/XAudio.h"
#include "game/config/XMonsterVo.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/buff/XBuffManager.h"
#include "game/room/buff/XSkill.h"
#include "game/room/buff/XSkillSystem.h"
#include "game/room/effect/XTapEffects.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XAttackDamageText.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterLiveState.h"
#include "game/room/monster/XMonsterRenovateState.h"
#include "game/userdata/rule/XMonsterCData.h"

XMonster::XMonster(const XMonsterVo* vo) : m_Vo(vo) {
    if (!vo) throw std::invalid_argument("XMonster: no monster row");
    m_AssetID = vo->AssetID();
    m_BuffSystem = XBuffManager::CreateBuffSystem(this);
    auto* assets = VLAssetsMananger::SP();
    try {
        assets->LoadAsset(vo->AssetID());
        // Set only once LoadAsset has returned, so that a load that throws is not followed by a
        // release.
        m_AssetLoaded = true;
        auto prefab = assets->GetAsset<VLPrefabAsset>(vo->AssetID());
        if (!prefab)
            throw std::runtime_error("monster " + std::to_string(vo->ID()) + ": asset " +
                                     std::to_string(vo->AssetID()) + " is not a template");
        eng::GameObject* go = prefab->Instantiate();
        if (!go) throw std::runtime_error("monster " + std::to_string(vo->ID()) + ": its figure did not build");
        // Kept before the component check below, so that a figure without the component is still
        // destroyed by the catch block.
        m_GameObject = go;
        go->GetTransform()->SetPosition({});
        m_MonsterBehaviour = go->GetComponent<XMonsterBehaviour>();
        if (!m_MonsterBehaviour)
            throw std::runtime_error("monster " + std::to_string(vo->ID()) +
                                     ": figure without XMonsterBehaviour (was XMonsterFactroy::Init called?)");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so what was acquired so far
        // is given back here.
        Destroy();
        throw;
    }
}

XMonster::~XMonster() {
    Destroy();
    // Cleared after Destroy, so references to this monster still resolve during the teardown and
    // read it as gone afterwards.
    m_Life->alive = false;
}

void XMonster::Init() {
    // A second Init must not register the two handlers twice; Destroy removes each of them once.
    if (!m_Listening) {
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XMonster::OnEnterRenovate),
                                XEvent::Room_EnterRenovate);
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XMonster::OnExiteRenovate),
                                XEvent::Room_ExiteRenovate);
        m_Listening = true;
    }
    // So that a tap right after sitting down counts.
    m_Time = TOUCH_DELTATIME + 1.0f;
    if (m_Fsm) m_Fsm->Active();
}

void XMonster::Destroy() {
    if (m_Destroyed) return;
    // Set before any teardown, so that a call coming back in from a state or a skill returns at
    // once and CurStateID already reports NONE.
    m_Destroyed = true;
    if (m_Listening && XEventManager::IsInitialised()) {
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XMonster::OnEnterRenovate),
                                   XEvent::Room_EnterRenovate);
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XMonster::OnExiteRenovate),
                                   XEvent::Room_ExiteRenovate);
    }
    m_Listening = false;
    // The row is not read here: at shutdown the table may be gone before the room.
    if (m_AssetLoaded && VLAssetsMananger::Exists()) VLAssetsMananger::SP()->ReleaseAsset(m_AssetID);
    m_AssetLoaded = false;
    // The machine ends while the desk, the buff system and the figure are still set, so a state
    // that is closing can still reach them.
    if (m_Fsm) m_Fsm->Destroy();
    // A classroom-wide skill of a monster that goes while still seated (the room is rebuilt)
    // must stop its per-frame check now, not when the skill object is freed.
    if (m_SkillSystem) {
        for (const auto& skill : m_SkillSystem->Skills()) skill->Destroy();
    }
    // Goes after the skills, which may still refer to the buffs while they are being ended.
    if (m_BuffSystem) XBuffManager::DestroyBuffSystem(m_BuffSystem);
    m_BuffSystem = nullptr;
    // The scene object lives to the end of the frame; nothing on it may call back into this one.
    if (XMonsterBehaviour* b = m_MonsterBehaviour.Get()) {
        b->SetClickEvent(nullptr);
        b->SetPathEndEvent(nullptr);
        b->PathCanMove(false);
    }
    if (eng::GameObject* go = m_GameObject.Get()) eng::Destroy(go);
    m_GameObject = nullptr;
    m_MonsterBehaviour = nullptr;
    m_ClassroomDesk = nullptr;
    // Drops only this share of the holder. Without it UpdateHP and TouchMonster stop at their
    // first check, so a late call does no more than advance the tap timer.
    m_MonsterCData.reset();
}

// Destroy ends the machine but keeps the object, so the flag has to be tested as well as the
// pointer.
int XMonster::CurStateID() const { return m_Destroyed || !m_Fsm ? XFSM::NONE : m_Fsm->CurStateID(); }

void XMonster::SkillSystem(std::unique_ptr<XSkillSystem> skills) { m_SkillSystem = std::move(skills); }

void XMonster::SetTransform(eng::Vec3 position) {
    m_Position = position;
    if (eng::GameObject* go = m_GameObject.Get()) go->GetTransform()->SetPosition(position);
}

eng::Vec3 XMonster::Position() const {
    if (eng::GameObject* go = m_GameObject.Get()) return go->GetTransform()->GetPosition();
    // Walking moves only the scene object, so this fallback is the place last given to
    // SetTransform, not the point the figure had walked to.
    return m_Position;
}

void XMonster::OnEnterRenovate(const VLArgs&) {
    if (m_Fsm) m_Fsm->ChangeState(XMonsterRenovateState::ID);
}

void XMonster::OnExiteRenovate(const VLArgs&) {
    if (!m_Fsm) return;
    // Only a monster that is (or is about to be) waiting goes back; one that was created after
    // the room entered renovation has nothing to return to.
    if (m_Fsm->CurStateID() == XMonsterRenovateState::ID || m_Fsm->PendingStateID() == XMonsterRenovateState::ID)
        m_Fsm->ChangePrevState();
}

// The figure and the desk are updated first, then the seat is claimed. A holder that is already
// ready sends no command, and a monster without a holder just sits.
void XMonster::SitDesk() {
    if (XMonsterBehaviour* b = MonsterBehaviour()) b->Sit();
    if (m_ClassroomDesk) m_ClassroomDesk->MonsterSit(this);
    if (m_MonsterCData && !m_MonsterCData->IsReady()) {
        // The command has to be handled before SendEvent returns, because the holder is asked for
        // its result directly afterwards.
        XEventManager::SendEvent(XEvent::UD_MonsterSitDesk,
                                 VLArgs::Of(m_Vo->ID(), m_ClassroomDeskType, m_MonsterCData));
        if (!m_MonsterCData->IsReady())
            eng::ErrorLog("monster {} at desk {}: the sit command refused the seat", m_Vo->ID(), m_ClassroomDeskType);
    }
}

void XMonster::UpdateHP(float dlt) {
    // Advanced before the check below, so the pause between taps also runs while the holder is not
    // ready.
    m_Time += dlt;
    if (!m_MonsterCData || !m_MonsterCData->IsReady()) return;
    const int64_t study = m_Vo->Time();
    int64_t elapsed = m_MonsterCData->CurTime();
    if (elapsed >= study) {
        // Leaves on the next tick; the bar shows empty meanwhile.
        if (m_Fsm) m_Fsm->ChangeState(XMonsterLiveState::ID);
        elapsed = study;
    }
    // With study 60 and elapsed 45 the bar shows 0.25; elapsed 75 was cut to 60 and shows 0. A
    // study time of 0 skips the division.
    const float left = study > 0 ? 1.0f - static_cast<float>(elapsed) / static_cast<float>(study) : 0.0f;
    if (XMonsterBehaviour* b = MonsterBehaviour()) b->HP(left);
}

void XMonster::TouchMonster() {
    // The comparison is strict: a tap exactly 0.1 seconds after the last accepted one is dropped,
    // and a dropped tap does not restart the pause.
    if (!m_MonsterCData || !m_MonsterCData->IsReady() || !(m_Time > TOUCH_DELTATIME)) return;
    m_Time = 0.0f;
    // Must come before TouchAttack, which works on the holder's own copy of the attributes;
    // otherwise buffs gained since the last sync would be missed.
    SyncGoldAttr();
    const XAttackResultVo& result = m_MonsterCData->TouchAttack();
    const int64_t gold = result.Gold;
    const int32_t level = static_cast<int32_t>(result.AttackResult);
    PlayTouchEffect(gold, level);
    if (m_ClassroomDesk) m_ClassroomDesk->FastBook();
    if (XGameManager::Exists()) {
        if (XSpawnGold* spawnGold = XGameManager::SP()->SpawnGold()) spawnGold->Spawn(m_ClassroomDeskType, gold);
    }
}

// Works without a figure too: the sound then comes from the audio manager, the text appears at the
// bare position, and jump, squash and burst are skipped.
void XMonster::PlayTouchEffect(int64_t gold, int32_t sizeLv) {
    XMonsterBehaviour* b = MonsterBehaviour();
    if (VLAudioManager::Exists()) {
        if (XAudio* audio = b ? b->GetComponent<XAudio>() : nullptr)
            audio->Play();
        else
            VLAudioManager::SP()->PlaySound(XMonsterBehaviour::TOUCH_SOUND, VLAudioPlayMode::OnecEndPlay);
    }
    // MonsterHeight is in reference pixels: 0.01 of it is the sprite's height in world units.
    const float raise = b ? 0.01f * b->MonsterHeight() : 0.0f;
    // A sprite 1.5 units tall reports 150, so raise is 1.5 and the text starts that far above the
    // monster's position.
    const eng::Vec3 p = Position();
    XAttackDamageText::Create({p.x, p.y + raise, p.z}, gold, sizeLv);
    if (b) {
        b->Attacking();
        b->Squash(XTapEffects::LevelScale(sizeLv));
        if (eng::SpriteRenderer* r = b->Renderer()) XTapEffects::Burst(r->GetTransform()->GetPosition(), sizeLv);
    }
}

void XMonster::SyncGoldAttr() {
    if (!m_MonsterCData || !m_MonsterCData->MonsterAttr()) return;
    m_MonsterAttr.CopyTo(*m_MonsterCData->MonsterAttr());
}

// Relies on SyncGoldAttr having run just before the payout. Otherwise the difference would also
// contain buff changes made in between and undo them.
void XMonster::SyncGoldAttrBack() {
    if (!m_MonsterCData || !m_MonsterCData->MonsterAttr()) return;
    // The time-gold payout doubles or clears JinZhuValue in the income view; the change stays.
    const int32_t delta = m_MonsterCData->MonsterAttr()->JinZhuValue - m_MonsterAttr.GetValue(XShareAttr::JinZhuValue);
    // With 50 in the attributes, a payout that doubles the view to 100 gives +50, and one that
    // clears it gives -50.
    if (delta != 0) m_MonsterAttr.ChangeAttr(XShareAttr::JinZhuValue, delta);
}
