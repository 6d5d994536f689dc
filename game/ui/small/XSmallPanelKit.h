// Pieces the small panels share, over the house panel anatomy (XUIStylePanel): the frame bound to
// a view's close, atlas pictures on UI images, the silhouette tint, single-sprite pictures, token
// rows from saved token records, and the rewarded-video call. Everything built belongs to the
// parent given; main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "framework/core/VLArgs.h"

namespace eng {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
struct Sprite;
} // namespace eng
class VLUIBaseView;
class XTokenPo;
class XTokenVo;

class XSmallPanelKit {
public:
    struct Frame {
        eng::GameObject* root = nullptr;
        eng::GameObject* panel = nullptr; // the panel itself; its children are the body
        eng::Button* backdrop = nullptr;  // taps beside the panel
        eng::Button* closeBtn = nullptr;  // null for panels without a close control
        float bodyTop = 0;                // y of the body's top edge from the panel's top
    };

    // The root fills parent and already carries the view (added by the caller before the frame
    // is built). With a close control, the ✕ and the backdrop both call view->CloseView().
    static Frame BuildFrame(eng::GameObject* root, VLUIBaseView* view, const std::string& title, eng::Vec2 size,
                            bool closable, float lift = 40.0f);

    // A shown panel comes to the front of the screens (a help or info panel opened from another
    // panel must cover it, also on later shows) and pops open.
    static void Present(VLUIBaseView* view, eng::GameObject* panel);

    // Puts a sprite of an atlas on a UI image through the atlas manager (loaded on first use).
    static void SetAtlasImage(eng::Image* image, int32_t atlasId, const std::string& spriteName);
    // White for what the player owns, the black silhouette for what is still locked.
    static void SetOwnedTint(eng::Image* image, bool owned);

    // A text node of the body, anchored at the panel's top, centred.
    static eng::Text* BodyText(eng::GameObject* panel, const std::string& name, float y, eng::Vec2 size,
                               const std::string& text, float fontSize, bool bold = false);

    // A clipped vertical scroll view at (top y, size) of the panel; rows go under its content,
    // placed by StackRows.
    struct Scroll {
        eng::ScrollRect* scroll = nullptr;
        eng::GameObject* content = nullptr;
    };
    static Scroll ScrollView(eng::GameObject* panel, const std::string& name, float y, eng::Vec2 size);
    // Places the content's children top down, rowHeight plus spacing apart, and sizes the content.
    static void StackRows(eng::GameObject* content, float rowHeight, float spacing);
    // The picture of a single-sprite asset (the school-level cups), loaded on first use; null
    // (logged) when the id is unknown or does not load.
    static std::shared_ptr<eng::Sprite> AssetSprite(int32_t assetId);

    // The token row a saved token record names (the bus carries records, the panels show rows);
    // null, logged, for an id the token table lacks.
    static const XTokenVo* TokenRow(const XTokenPo* record);
    // "3小时5分钟", "12分钟", "40秒" for a duration in whole seconds.
    static std::string DurationText(int64_t seconds);

    // The object passed after the ui id with a show, or null when there is none or it is of
    // another type.
    template <typename T> static const T* ShowArg(const VLArgs* args) {
        if (!args || args->Size() == 0) return nullptr;
        try {
            return args->GetPtr<T>(0);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    template <typename T> static std::shared_ptr<T> SharedShowArg(const VLArgs* args) {
        if (!args || args->Size() == 0) return nullptr;
        try {
            return args->GetShared<T>(0);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Shows a rewarded video through the ads utility: the answer comes once, with whether it was
    // watched to the end; when no video can be shown the player is told and no answer comes.
    static void ShowRewardedVideo(const std::string& adsName, std::function<void(bool)> done);
    // The purple video button with ▶ and a caption.
    static eng::Button* VideoButton(eng::GameObject* parent, const std::string& name, const std::string& caption,
                                    eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos);
    // Moves a button's caption to its upper part and adds a small text line under it (a count
    // or a price), which it returns.
    static eng::Text* AddSubLine(eng::Button* button, float fontSize = 22);
    // A button shows whether it can be pressed: disabled buttons turn grey.
    static void SetInteractable(eng::Button* button, bool on);
};
