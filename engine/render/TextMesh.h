// Text placed in the world (damage and gain numbers, labels over room objects). A character size
// of 1 makes a font size of 26 as tall as 26 reference pixels (0.26 world units). Component.
#pragma once
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

class TextMesh : public WorldRenderer {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& t) { m_Text = t; }
    float GetCharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float s) { m_CharacterSize = s; }
    TextStyle& Style() { return m_Style; }
    const TextStyle& Style() const { return m_Style; }
    Color GetColor() const { return m_Style.color; }
    void SetColor(Color c) { m_Style.color = c; }

    void Draw(const CameraView& view) override;
    Rect Bounds() const override;

private:
    std::string m_Text;
    float m_CharacterSize = 1.0f;
    TextStyle m_Style{26.0f, Color::White(), false, true, false, TextAnchor::MiddleCenter};
};

} // namespace eng
