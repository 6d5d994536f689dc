/*
 * Keeps the three hooks in file-local variables shared by the whole process; an unset hook is an
 * empty std::function, which a caller must test before calling it.
 */
#include "engine/anim/AnimationBindings.h"

namespace eng {

namespace {
AnimationBindings::ColorGetter g_GetColor;
AnimationBindings::ColorSetter g_SetColor;
AnimationBindings::SpriteSetter g_SetSprite;
} // namespace

void AnimationBindings::SetColorHooks(ColorGetter getter, ColorSetter setter) {
    g_GetColor = std::move(getter);
    g_SetColor = std::move(setter);
}
void AnimationBindings::SetSpriteHook(SpriteSetter setter) { g_SetSprite = std::move(setter); }
// Returns the live variable, so a held reference sees later installs and Reset().
const AnimationBindings::ColorGetter& AnimationBindings::GetColor() { return g_GetColor; }
const AnimationBindings::ColorSetter& AnimationBindings::SetColor() { return g_SetColor; }
const AnimationBindings::SpriteSetter& AnimationBindings::SetSprite() { return g_SetSprite; }
void AnimationBindings::Reset() {
    g_GetColor = nullptr;
    g_SetColor = nullptr;
    g_SetSprite = nullptr;
}

} // namespace eng
