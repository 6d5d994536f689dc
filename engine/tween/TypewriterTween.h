// Types a text out character by character. Rich-text tags ("<color=#ff0000>", "</b>", "<size=30>")
// are never typed out: they count as no characters and stay in place, so partly typed text keeps
// its markup balanced. Characters are UTF-8 code points. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TypewriterTween : public Tween {
public:
    using Setter = std::function<void(const std::string&)>;

    TypewriterTween(Setter setter, std::string text, float duration);

    // Visible characters of the text (tags excluded).
    int VisibleLength() const { return m_Visible; }
    // The text with only its first `count` visible characters (every tag kept).
    std::string Prefix(int count) const;
    static int CountVisible(const std::string& text);

protected:
    void Apply(float eased, float localTime) override;

private:
    struct Token {
        std::string text;
        bool tag;
    };
    static std::vector<Token> Split(const std::string& text);

    Setter m_Setter;
    std::vector<Token> m_Tokens;
    int m_Visible = 0;
    int m_Shown = -1;
};

} // namespace eng
