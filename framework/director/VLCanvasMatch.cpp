/*
 * Copies the director's reference resolution and match value onto the canvas of the same object,
 * once, in Awake; a missing canvas is logged, a missing director leaves the canvas as it was.
 */
#include "framework/director/VLCanvasMatch.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/director/VLDirector.h"

void VLCanvasMatch::Awake() {
    auto* canvas = GetComponent<eng::Canvas>();
    if (!canvas) {
        eng::ErrorLog("canvas match on '{}': no canvas on the object", GetGameObject()->GetName());
        return;
    }
    VLDirector* d = VLDirector::SP();
    if (!d) return; // tools and tests without the director keep the canvas as made
    canvas->referenceResolution = d->EngineConfig().ReferenceResolution();
    canvas->matchWidthOrHeight = d->MatchWidthOrHeight();
}
