// A loaded text resource: its name (the resource path it was loaded from) and its whole text.
// Shared by the asset item that loaded it and whoever reads it; immutable once made. Main thread.
#pragma once

#include <string>

class VLTextAsset {
public:
    VLTextAsset(std::string name, std::string text) : m_Name(std::move(name)), m_Text(std::move(text)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Name;
    std::string m_Text;
};
