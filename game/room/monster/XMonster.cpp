#include "game/room/monster/XMonster.h"

#include "game/room/buff/XSkillSystem.h"

XMonster::XMonster(const XMonsterVo* vo) : m_Vo(vo) {}

XMonster::~XMonster() = default;

void XMonster::Init() {}
void XMonster::Destroy() { m_Destroyed = true; }
void XMonster::TouchMonster() {}
void XMonster::UpdateHP(float) {}
void XMonster::SitDesk() {}
void XMonster::SkillSystem(std::unique_ptr<XSkillSystem> skills) { m_SkillSystem = std::move(skills); }
void XMonster::SetTransform(eng::Vec3 position) { m_Position = position; }
eng::Vec3 XMonster::Position() const { return m_Position; }
void XMonster::SyncGoldAttr() {}
void XMonster::OnEnterRenovate(const VLArgs&) {}
void XMonster::OnExiteRenovate(const VLArgs&) {}
void XMonster::PlayTouchEffect(int64_t, int32_t) {}
