/*
 * Builds a round token button and ties it to one row of the token table. Create nests the picture
 * in the clickable face and binds the click. Both SetData overloads end in the pointer one, which
 * stores the row, tints the picture by ownership and loads its icon. Click passes the stored row
 * on to the info screen, so a click before a row is set does nothing.
 */
#include "game/ui/small/XTokenBox.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/audio/XButtonAudio.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

XTokenBox* XTokenBox::Create(eng::GameObject* parent, float size) {
    auto* go = XUIStyle::Node(parent, "TokenBox", {0, 0.5f}, {size, size});
    auto* box = go->AddComponent<XTokenBox>();
    auto* face = XUIStyle::AddImage(go, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple);
    box->m_Img = XUIStyle::AddImage(XUIStyle::Node(go, "Img", {0.5f, 0.5f}, {size * 0.68f, size * 0.68f}), nullptr,
                                    eng::ImageType::Simple);
    box->m_Img->preserveAspect = true;
    box->m_Img->raycastTarget = false;
    box->m_Button = go->AddComponent<eng::Button>();
    box->m_Button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    box->m_Button->AddListener([ref = eng::Ref<XTokenBox>(box)] {
        if (ref) ref->Click();
    });
    return box;
}

void XTokenBox::SetData(int32_t tokenId, bool own) {
    const XTokenVo* vo = XTokenVoCfgMgr::SP()->GetConfig(tokenId);
    if (!vo) eng::ErrorLog("token box: token {} is not in the token table", tokenId);
    // A failed lookup is passed on as null: it replaces the former row, so a later click cannot
    // open the previous token.
    SetData(vo, own);
}

void XTokenBox::SetData(const XTokenVo* token, bool own) {
    m_Vo = token;
    XSmallPanelKit::SetOwnedTint(m_Img, own);
    if (token) XSmallPanelKit::SetAtlasImage(m_Img, TOKEN_ATLAS, token->IconUrl());
}

void XTokenBox::Click() {
    if (m_Vo) VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TokenInfoPanel, m_Vo));
}
