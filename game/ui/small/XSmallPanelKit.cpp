/*
 * Assembles the parts the small screens have in common and adapts the shared style, atlas, asset
 * and ad services to them. A view usually calls BuildFrame first, hangs its body parts under the
 * returned panel, and calls Present on each show. Controllers use the rest to fill pictures and
 * texts and to switch buttons. The kit holds no state of its own apart from the one video button
 * sprite, which all those buttons share.
 */
#include "game/ui/small/XSmallPanelKit.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ads/AdsUtils.h"
#include "game/audio/XButtonAudio.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/main/XUIStylePanel.h"
#include "game/userdata/XMainPo.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
constexpr Color VIDEO = Color::Hex(0x9B59B6);
constexpr Color VIDEO_DARK = Color::Hex(0x7D3C98);
} // namespace

XSmallPanelKit::Frame XSmallPanelKit::BuildFrame(GameObject* root, VLUIBaseView* view, const std::string& title,
                                                 Vec2 size, bool closable, float lift) {
    // Stays empty for a panel that cannot be closed.
    std::function<void()> onClose;
    if (closable) {
        // The callback lives in the frame's buttons, so it holds a reference that turns null with
        // the view and not a bare pointer.
        onClose = [ref = eng::Ref<VLUIBaseView>(view)] {
            if (ref) ref->CloseView();
        };
    }
    // PanelFrame takes the height before the title's close callback and the width last, the
    // reverse of the order in size.
    XUIStylePanel::Frame house = XUIStylePanel::PanelFrame(root, title, size.y, std::move(onClose), size.x);
    house.panel->GetComponent<eng::RectTransform>()->anchoredPosition = {0, lift};
    Frame f;
    f.root = root;
    f.panel = house.panel;
    f.backdrop = house.backdrop->GetComponent<eng::Button>();
    f.closeBtn = house.closeBtn;
    f.bodyTop = XUIStylePanel::TITLE_H + XUIStylePanel::PAD;
    return f;
}

void XSmallPanelKit::Present(VLUIBaseView* view, GameObject* panel) {
    // Drawing follows sibling order, so the last sibling covers the others. A view without a
    // parent has no siblings to be moved among.
    if (view && view->GetTransform()->GetParent()) view->GetTransform()->SetAsLastSibling();
    if (panel) XUIStyle::Pop(panel);
}

void XSmallPanelKit::SetAtlasImage(eng::Image* image, int32_t atlasId, const std::string& spriteName) {
    if (!image) return;
    XAtlasManager::SpriteTarget target;
    // The atlas may still have to load, so the sprite can arrive after the image was destroyed.
    // Both setters hold this reference and then do nothing.
    eng::Ref<eng::Image> ref(image);
    target.isImage = true;
    target.setSprite = [ref](const std::shared_ptr<eng::Sprite>& sprite) {
        if (ref) ref->sprite = sprite;
    };
    target.setEnabled = [ref](bool on) {
        if (ref) ref->SetEnabled(on);
    };
    XAtlasManager::SP()->SetSprite(XAtlasManager::SP()->GetSpriteOper(std::move(target), atlasId, spriteName));
}

void XSmallPanelKit::SetOwnedTint(eng::Image* image, bool owned) {
    if (image) image->color = owned ? Color::White() : Color::Black();
}

eng::Text* XSmallPanelKit::BodyText(GameObject* panel, const std::string& name, float y, Vec2 size,
                                    const std::string& text, float fontSize, bool bold) {
    auto* node = XUIStyle::Node(panel, name, {0.5f, 1}, size, {0, -y});
    auto* label = XUIStyle::AddLabel(node, text, fontSize, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, bold);
    label->raycastTarget = false;
    return label;
}

void XSmallPanelKit::ShowRewardedVideo(const std::string& adsName, std::function<void(bool)> done) {
    AdsUtils::SP()->ShowRewardedVideo(adsName, std::move(done));
}

eng::Button* XSmallPanelKit::VideoButton(GameObject* parent, const std::string& name, const std::string& caption,
                                         Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* go = XUIStyle::Node(parent, name, anchor, size, pos);
    // Made on the first call and reused by later ones. The 16 unit borders of the slice keep the
    // corners unstretched when the 96 by 64 shape is drawn at a button's size.
    static auto sprite = [] {
        auto s = eng::Sprite::MakeShape("UIVideo", eng::SpriteShape::RoundRect, {96, 64}, VIDEO, 12, VIDEO_DARK, 3);
        s->slice = {16, 16, 16, 16};
        return s;
    }();
    auto* face = XUIStyle::AddImage(go, sprite);
    auto* button = go->AddComponent<eng::Button>();
    // SetInteractable finds the face to turn grey through this link.
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    XUIStyle::AddLabel(go, "▶ " + caption, 28, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, VIDEO_DARK);
    return button;
}

void XSmallPanelKit::SetInteractable(eng::Button* button, bool on) {
    if (!button) return;
    button->interactable = on;
    // A button whose target graphic is missing or is no image still gets its interactable flag,
    // only without the grey.
    if (auto* face = dynamic_cast<eng::Image*>(button->targetGraphic)) face->grayscale = !on;
}

XSmallPanelKit::Scroll XSmallPanelKit::ScrollView(GameObject* panel, const std::string& name, float y, Vec2 size) {
    XUIStylePanel::List list = XUIStylePanel::ScrollList(panel, name, {0.5f, 1}, size, {0, -y});
    // A faint well behind the rows shows where the list ends.
    if (auto* well = list.scroll->GetGameObject()->GetComponent<eng::Image>()) well->color = Color::Hex(0xF3E6C8, 0.6f);
    return {list.scroll, list.content};
}

void XSmallPanelKit::StackRows(GameObject* content, float rowHeight, float spacing) {
    // Only the content is set, as callers of this method pass no scroll part. With rows of 132 and
    // a spacing of 12, each row starts 144 below the one before.
    XUIStylePanel::List list;
    list.content = content;
    XUIStylePanel::LayoutRows(list, rowHeight, spacing);
}

std::shared_ptr<eng::Sprite> XSmallPanelKit::AssetSprite(int32_t assetId) {
    auto* assets = VLAssetsMananger::SP();
    if (!assets->Has(assetId)) {
        return eng::FailSoft(nullptr, "picture asset {} is not in the asset table", assetId);
    }
    // One use per picture for the whole process: the panels that show them stay loaded.
    if (!assets->GetAsset(assetId)) assets->LoadAsset(assetId);
    // Read straight after the load, so an asset that gave no sprite by now ends as a logged null.
    auto sprite = assets->GetAsset<eng::Sprite>(assetId);
    if (!sprite) eng::ErrorLog("asset {} is not a picture", assetId);
    return sprite;
}

const XTokenVo* XSmallPanelKit::TokenRow(const XTokenPo* record) {
    // A missing record is a quiet null; only an id absent from the table is logged.
    if (!record) return nullptr;
    const XTokenVo* vo = XTokenVoCfgMgr::SP()->GetConfig(record->TokenID());
    if (!vo) eng::ErrorLog("token {} is not in the token table", record->TokenID());
    return vo;
}

std::string XSmallPanelKit::DurationText(int64_t seconds) {
    // Negative durations read as 0 seconds. Seconds appear only below one minute.
    if (seconds < 60) return std::to_string(seconds < 0 ? 0 : seconds) + "秒";
    // 11100 seconds give 3 hours and a rest of 300, thus 5 minutes. Seconds left over are dropped,
    // so 119 reads as 1 minute, and zero minutes are left out, so 7200 reads as 2 hours alone.
    const int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60;
    if (hours == 0) return std::to_string(minutes) + "分钟";
    return std::to_string(hours) + "小时" + (minutes ? std::to_string(minutes) + "分钟" : "");
}

eng::Text* XSmallPanelKit::AddSubLine(eng::Button* button, float fontSize) {
    GameObject* go = button->GetGameObject();
    const Vec2 size = go->GetComponent<eng::RectTransform>()->RectSize();
    // Looked up before the new line is added, otherwise a button without a caption would find that
    // line. For a button 80 high the caption gets 46.4 and the line below it 30.4.
    if (auto* caption = go->GetComponentInChildren<eng::Text>())
        caption->GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {size.x, size.y * 0.58f}, {0, -4}, {0.5f, 1});
    auto* line = XUIStyle::Node(go, "SubLine", {0.5f, 0}, {size.x - 16, size.y * 0.38f}, {0, 6});
    auto* text = XUIStyle::AddLabel(line, "", fontSize, Color::White(), eng::TextAnchor::MiddleCenter, true, 1.5f,
                                    Color(0, 0, 0, 0.35f));
    text->raycastTarget = false;
    return text;
}
