// The view of the collection (50004): three tabs (monsters, teachers, tokens), each with its
// owned/total count and a recycling list of entries. A tap on the backdrop or the close button
// closes it. Built by the template "ui/50004"; the controller owns its object. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng
class XIllustrationTabBox;
class XToggleTab;

class XIllustrationPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50004";
    static constexpr const char* TITLE = "图鉴";

    static void RegisterTemplate();

    const std::vector<XToggleTab*>& Tabs() const { return m_Tabs; }
    const std::vector<XIllustrationTabBox*>& TabViews() const { return m_TabViews; }
    eng::Button* CloseBtn() const { return m_CloseBtn; }
    eng::Button* Backdrop() const { return m_Backdrop; }

    void Show() override;

private:
    static eng::GameObject* Build(eng::GameObject* parent);

    std::string m_ItemTemplate;
    std::vector<XToggleTab*> m_Tabs;
    std::vector<XIllustrationTabBox*> m_TabViews;
    eng::Button* m_CloseBtn = nullptr;
    eng::Button* m_Backdrop = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
