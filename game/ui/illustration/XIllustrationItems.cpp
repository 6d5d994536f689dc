// The three collection cells: their templates and what a tap on each opens.
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/illustration/XIllustrationMonsterItem.h"
#include "game/ui/illustration/XIllustrationPanelItemVo.h"
#include "game/ui/illustration/XIllustrationTeacherItem.h"
#include "game/ui/illustration/XIllustrationTokenItem.h"
#include "game/ui/info/XTeahcerInfoPanelVo.h"
#include "game/ui/small/XMonsterInfoPanelVo.h"

namespace {
// Has the signature of BuildCell's add parameter, which lets the shared builder attach a cell type
// it does not know and get it back as the base class.
template <typename T> XIllustrationBaseItem* Add(eng::GameObject* go) { return go->AddComponent<T>(); }
} // namespace

void XIllustrationMonsterItem::RegisterTemplate() {
    // The check lets registration be called repeatedly; only the first call has an effect.
    if (!eng::Prefabs::Has(TEMPLATE))
        eng::Prefabs::Register(TEMPLATE, [](eng::GameObject* parent) {
            return BuildStarCell(parent, "XIllustrationMonsterItem", &Add<XIllustrationMonsterItem>);
        });
}

int32_t XIllustrationMonsterItem::AtlasID() const { return XAtlasDefine::MonsterIconAtlasID; }

// Create is given only the ID, so ownership and tokens are taken from the entry. Both are set
// before UIShow is sent, since the event hands this same info object to the screen. A cell without
// an entry, or an ID for which Create returns null, opens nothing.
void XIllustrationMonsterItem::Click() {
    if (!m_Vo) return;
    auto info = XMonsterInfoPanelVo::Create(m_Vo->ID());
    if (!info) return;
    info->Own = m_Vo->Own();
    info->tokens = m_Vo->Tokens();
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::MonsterInfoPanel, info));
}

void XIllustrationTeacherItem::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE))
        eng::Prefabs::Register(TEMPLATE, [](eng::GameObject* parent) {
            return BuildStarCell(parent, "XIllustrationTeacherItem", &Add<XIllustrationTeacherItem>);
        });
}

int32_t XIllustrationTeacherItem::AtlasID() const { return XAtlasDefine::TeacherIconAtlasID; }

// Works as the monster cell does, with the teacher's info object and screen.
void XIllustrationTeacherItem::Click() {
    if (!m_Vo) return;
    auto info = XTeahcerInfoPanelVo::Create(m_Vo->ID());
    if (!info) return;
    info->Own = m_Vo->Own();
    info->tokens = m_Vo->Tokens();
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TeacherInfoPanel, info));
}

void XIllustrationTokenItem::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE))
        eng::Prefabs::Register(TEMPLATE, [](eng::GameObject* parent) {
            return BuildCell(parent, "XIllustrationTokenItem", &Add<XIllustrationTokenItem>);
        });
}

// This cell is built by the plain BuildCell, without the star variant, so the name and picture are
// all it has to draw.
void XIllustrationTokenItem::Refresh() { RefreshFace(XAtlasDefine::TokenIconAtlasID); }

// The screen receives the token's config row itself, with no info object in between. An ID missing
// from the table opens nothing.
void XIllustrationTokenItem::Click() {
    if (!m_Vo) return;
    if (const XTokenVo* token = XTokenVoCfgMgr::SP()->GetConfig(m_Vo->ID()))
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TokenInfoPanel, token));
}
