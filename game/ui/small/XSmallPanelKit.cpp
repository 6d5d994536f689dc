#include "game/ui/small/XSmallPanelKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "game/audio/XButtonAudio.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/ui/main/XUIStyle.h"
#include "game/userdata/XMainPo.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
constexpr Color VIDEO = Color::Hex(0x9B59B6);
constexpr Color VIDEO_DARK = Color::Hex(0x7D3C98);
constexpr Color DISABLED = Color::Hex(0xB0B0B0);
} // namespace

XSmallPanelKit::Frame XSmallPanelKit::BuildFrame(GameObject* root, VLUIBaseView* view, const std::string& title,
                                                 Vec2 size, bool closable, float lift) {
    Frame f;
    f.root = root;
    // The backdrop is a sibling under the panel, so taps on the panel never reach it.
    auto* backdrop = XUIStyle::Fill(root, "Backdrop");
    backdrop->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.4f);
    f.backdrop = backdrop->AddComponent<eng::Button>();

    auto* panel = XUIStyle::Node(root, "Panel", {0.5f, 0.5f}, size, {0, lift});
    // Stretched, so a panel that changes its height keeps its shadow.
    auto* shadow = XUIStyle::Fill(panel, "Shadow");
    shadow->GetComponent<eng::RectTransform>()->anchoredPosition = {0, -6};
    XUIStyle::AddImage(shadow, XUIStyle::ShadowSprite())->raycastTarget = false;
    XUIStyle::AddImage(XUIStyle::Fill(panel, "Background"), XUIStyle::PanelSprite());
    auto* bar = XUIStyle::Node(panel, "Title", {0.5f, 1}, {size.x, 72});
    XUIStyle::AddImage(bar, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(bar, title, 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, Color::Hex(0x8A3F12));
    f.panel = panel;
    f.bodyTop = 72 + 24;

    if (closable) {
        auto* close = XUIStyle::Node(panel, "CloseBtn", {1, 1}, {64, 64}, {16, 16});
        auto* face = XUIStyle::AddImage(close, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple);
        f.closeBtn = close->AddComponent<eng::Button>();
        f.closeBtn->targetGraphic = face;
        close->AddComponent<XButtonAudio>();
        XUIStyle::AddLabel(close, "✕", 32, XUIStyle::PANEL_BORDER, eng::TextAnchor::MiddleCenter, true);
        eng::Ref<VLUIBaseView> ref(view);
        auto closeView = [ref] {
            if (ref) ref->CloseView();
        };
        f.closeBtn->AddListener(closeView);
        f.backdrop->AddListener(closeView);
    }
    return f;
}

void XSmallPanelKit::Present(VLUIBaseView* view, GameObject* panel) {
    if (view && view->GetTransform()->GetParent()) view->GetTransform()->SetAsLastSibling();
    if (panel) XUIStyle::Pop(panel);
}

void XSmallPanelKit::SetAtlasImage(eng::Image* image, int32_t atlasId, const std::string& spriteName) {
    if (!image) return;
    XAtlasManager::SpriteTarget target;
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
    // No ad service is wired into this build yet: the player is told, and nothing is granted.
    if (XEventManager::IsInitialised())
        XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string("暂无可播放的视频")));
    (void)adsName;
    if (done) done(false);
}

eng::Button* XSmallPanelKit::VideoButton(GameObject* parent, const std::string& name, const std::string& caption,
                                         Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* go = XUIStyle::Node(parent, name, anchor, size, pos);
    static auto sprite = [] {
        auto s = eng::Sprite::MakeShape("UIVideo", eng::SpriteShape::RoundRect, {96, 64}, VIDEO, 12, VIDEO_DARK, 3);
        s->slice = {16, 16, 16, 16};
        return s;
    }();
    auto* face = XUIStyle::AddImage(go, sprite);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    XUIStyle::AddLabel(go, "▶ " + caption, 28, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, VIDEO_DARK);
    return button;
}

void XSmallPanelKit::SetInteractable(eng::Button* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (auto* face = dynamic_cast<eng::Image*>(button->targetGraphic)) face->grayscale = !on;
}

XSmallPanelKit::Scroll XSmallPanelKit::ScrollView(GameObject* panel, const std::string& name, float y, Vec2 size) {
    Scroll s;
    auto* view = XUIStyle::Node(panel, name, {0.5f, 1}, size, {0, -y});
    // A faint well behind the rows; it also takes the drags between them.
    view->AddComponent<eng::Image>()->color = Color::Hex(0xF3E6C8, 0.6f);
    view->AddComponent<eng::RectMask>();
    auto* content = GameObject::Create("Content", view);
    content->SetLayer(view->GetLayer());
    eng::EnsureRect(content)->Place({0.5f, 1}, {size.x, 0}, {0, 0}, {0.5f, 1});
    s.scroll = view->AddComponent<eng::ScrollRect>();
    s.scroll->content = content->GetComponent<eng::RectTransform>();
    s.scroll->horizontal = false;
    s.content = content;
    return s;
}

void XSmallPanelKit::StackRows(GameObject* content, float rowHeight, float spacing) {
    auto* rect = content->GetComponent<eng::RectTransform>();
    const auto& children = content->GetTransform()->Children();
    // Rows keep a margin of one spacing from the list's edges.
    float y = spacing;
    for (auto* child : children) {
        auto* r = child->GetGameObject()->GetComponent<eng::RectTransform>();
        if (!r) continue;
        r->Place({0.5f, 1}, {rect->RectSize().x - 2 * spacing, rowHeight}, {0, -y}, {0.5f, 1});
        y += rowHeight + spacing;
    }
    rect->Place({0.5f, 1}, {rect->RectSize().x, y}, rect->anchoredPosition, {0.5f, 1});
}

std::shared_ptr<eng::Sprite> XSmallPanelKit::AssetSprite(int32_t assetId) {
    auto* assets = VLAssetsMananger::SP();
    if (!assets->Has(assetId)) {
        eng::Log::Error("[ERROR] picture asset {} is not in the asset table", assetId);
        return nullptr;
    }
    // One use per picture for the whole process: the panels that show them stay loaded.
    if (!assets->GetAsset(assetId)) assets->LoadAsset(assetId);
    auto sprite = assets->GetAsset<eng::Sprite>(assetId);
    if (!sprite) eng::Log::Error("[ERROR] asset {} is not a picture", assetId);
    return sprite;
}

const XTokenVo* XSmallPanelKit::TokenRow(const XTokenPo* record) {
    if (!record) return nullptr;
    const XTokenVo* vo = XTokenVoCfgMgr::SP()->GetConfig(record->TokenID());
    if (!vo) eng::Log::Error("[ERROR] token {} is not in the token table", record->TokenID());
    return vo;
}

std::string XSmallPanelKit::DurationText(int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds < 0 ? 0 : seconds) + "秒";
    const int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60;
    if (hours == 0) return std::to_string(minutes) + "分钟";
    return std::to_string(hours) + "小时" + (minutes ? std::to_string(minutes) + "分钟" : "");
}

eng::Text* XSmallPanelKit::AddSubLine(eng::Button* button, float fontSize) {
    GameObject* go = button->GetGameObject();
    const Vec2 size = go->GetComponent<eng::RectTransform>()->RectSize();
    if (auto* caption = go->GetComponentInChildren<eng::Text>())
        caption->GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {size.x, size.y * 0.58f}, {0, -4}, {0.5f, 1});
    auto* line = XUIStyle::Node(go, "SubLine", {0.5f, 0}, {size.x - 16, size.y * 0.38f}, {0, 6});
    auto* text = XUIStyle::AddLabel(line, "", fontSize, Color::White(), eng::TextAnchor::MiddleCenter, true, 1.5f,
                                    Color(0, 0, 0, 0.35f));
    text->raycastTarget = false;
    return text;
}
