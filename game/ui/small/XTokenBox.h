// A clickable token picture (the monster info's token row, the collection): white when the
// player owns the token, a black silhouette otherwise; a click opens the token info (50007)
// with it. Component on the box object; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
class Image;
} // namespace eng
class XTokenVo;

class XTokenBox : public eng::Component {
public:
    static constexpr int32_t TOKEN_ATLAS = 30003;
    static XTokenBox* Create(eng::GameObject* parent, float size);

    // Looks the token up; an id the table lacks leaves the box empty (logged).
    void SetData(int32_t tokenId, bool own);
    void SetData(const XTokenVo* token, bool own);
    const XTokenVo* Vo() const { return m_Vo; }
    eng::Button* Button() const { return m_Button; }

    eng::Image* m_Img = nullptr;

private:
    void Click();

    const XTokenVo* m_Vo = nullptr;
    eng::Button* m_Button = nullptr;
};
