// A cell of the material list: the material's icon, name and quantity; a click opens the
// material info (50009). Built by the template "ui/50008/Cell" and filled by the list's data
// source through "ScrollCellContent". Component on the cell; main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/UIMessage.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng
class XMaterialPanelItemVo;

class XMaterialPanelItem : public eng::Component, public eng::IMessageReceiver {
public:
    static constexpr const char* TEMPLATE = "ui/50008/Cell";
    static constexpr float HEIGHT = 132.0f;
    static constexpr int32_t MATERIAL_ATLAS = 30004;

    static void RegisterTemplate();
    void OnMessage(const std::string& name, const std::any& arg) override;
    const std::shared_ptr<XMaterialPanelItemVo>& Vo() const { return m_Vo; }

    eng::Image* m_Img = nullptr;
    eng::Text* m_NameTxt = nullptr;
    eng::Text* m_NumTxt = nullptr;
    eng::Button* m_Button = nullptr;

private:
    void Click();

    std::shared_ptr<XMaterialPanelItemVo> m_Vo;
};
