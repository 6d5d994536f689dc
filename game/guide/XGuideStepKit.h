// What the tutorial's steps share: the input ban (counted, so that steps holding it never lift
// one another's), pressing an element as a tap would, showing and hiding screens, the mask
// request, and where room objects stand. Stateless apart from the ban count; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Math.h"
#include "framework/core/VLArgs.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"

namespace eng {
class GameObject;
}
struct XGuideMaskPaneVo;

class XGuideStepKit {
public:
    // A step takes the ban at most once and gives it back at most once (held tracks it).
    static void HoldBan(bool& held);
    static void ReleaseBan(bool& held);
    static int32_t BanCount();
    // Forgets every hold and lifts the ban (the tutorial is being torn down).
    static void ResetBan();

    // Runs the element's click as a pointer click would: its button, or else the nearest click
    // handler up from it. False when nothing took it.
    static bool PressElement(eng::GameObject* element);

    template <typename... T> static void ShowUI(int32_t id, T&&... args) {
        if (VLEventManager::Exists())
            VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(id, std::forward<T>(args)...));
    }
    static void HideUI(int32_t id);
    static void ShowMask(std::shared_ptr<XGuideMaskPaneVo> request);
    // A request highlighting a UI element (its rectangle, followed while it moves).
    static std::shared_ptr<XGuideMaskPaneVo> ElementRequest(eng::GameObject* element, const std::string& text);

    // The furniture anchor of a slot type in the room (world position); none without a room.
    static bool FurnitureAnchor(int32_t type, eng::Vec2& out);
    static bool IsShown(int32_t uiid);
};
