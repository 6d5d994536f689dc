// The view of the furniture panel (screen 50003), opened by a tap on a piece in renovation mode:
// the house panel frame with a close control, and a scroll view whose content holds the rows
// (XFurniturePanelItem, made from the row template). Built by "ui/50003"; the controller owns
// its object. Main thread only.
#pragma once

#include <string>

#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

class XFurniturePanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50003";
    static constexpr const char* TITLE = "装修";
    static constexpr float HEIGHT = 940.0f;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    const std::string& ItemTemplate() const { return m_ItemTemplate; }
    const XUIStylePanel::List& ScrollView() const { return m_ScrollView; }
    eng::Button* CloseBtn() const { return m_Frame.closeBtn; }
    eng::GameObject* Backdrop() const { return m_Frame.backdrop; }
    eng::Text* Title() const { return m_Frame.title; }

    void Show() override;

private:
    std::string m_ItemTemplate;
    XUIStylePanel::List m_ScrollView;
    XUIStylePanel::Frame m_Frame;
};
