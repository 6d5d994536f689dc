/*
 * Cuts the text once, at construction, into tokens that are either a whole tag or one code point,
 * then maps progress to a number of visible tokens. Apply calls the setter only when that number
 * changes, handing over a string that Prefix builds anew from the tokens.
 */
#include "engine/tween/TypewriterTween.h"

#include <cctype>
#include <cmath>

namespace eng {

namespace {

// The high bits of the first byte give the length: 0xC3 starts 2 bytes, 0xE2 starts 3, 0xF0 starts
// 4.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1; // a stray continuation byte counts alone rather than swallowing good text
}

// A tag is "<name>", "</name>" or "<name=value>": a letter first, no nested '<', no line break.
size_t TagLength(const std::string& s, size_t at) {
    size_t i = at + 1;
    if (i < s.size() && s[i] == '/') ++i;
    // No letter here means plain text, so the sign in "3 < 4" is typed out as it stands.
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i]))) return 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '>') return i - at + 1;
        if (c == '<' || c == '\n') return 0;
    }
    return 0;
}

} // namespace

std::vector<TypewriterTween::Token> TypewriterTween::Split(const std::string& text) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (size_t n = TagLength(text, i)) {
                out.push_back({text.substr(i, n), true});
                i += n;
                continue;
            }
        }
        size_t n = CodePointLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;
        out.push_back({text.substr(i, n), false});
        i += n;
    }
    return out;
}

int TypewriterTween::CountVisible(const std::string& text) {
    int n = 0;
    for (const auto& t : Split(text)) n += t.tag ? 0 : 1;
    return n;
}

TypewriterTween::TypewriterTween(Setter setter, std::string text, float duration)
    : Tween(duration), m_Setter(std::move(setter)), m_Tokens(Split(text)) {
    for (const auto& t : m_Tokens) m_Visible += t.tag ? 0 : 1;
    SetEase(Ease::Linear);
}

std::string TypewriterTween::Prefix(int count) const {
    std::string out;
    int shown = 0;
    // The loop runs on past the last shown character to collect later tags: "Hi" between a bold
    // tag and its closing tag, cut at 1, gives "H" between the same two tags.
    for (const auto& t : m_Tokens) {
        if (t.tag) {
            out += t.text;
        } else if (shown < count) {
            out += t.text;
            ++shown;
        }
    }
    return out;
}

void TypewriterTween::Apply(float eased, float) {
    // Five characters at 0.5 give floor(2.5) = 2. Easing may go below 0 or above 1, hence the
    // clamps.
    int count = eased >= 1.0f ? m_Visible : static_cast<int>(std::floor(eased * static_cast<float>(m_Visible)));
    if (count < 0) count = 0;
    if (count > m_Visible) count = m_Visible;
    // m_Shown starts at -1, so the first call reaches the setter even for 0 characters.
    if (count == m_Shown) return;
    m_Shown = count;
    if (m_Setter) m_Setter(Prefix(count));
}

} // namespace eng
