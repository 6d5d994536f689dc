// The base of the collection's list cells: a cell is given its entry by the list
// ("ScrollCellContent"), becomes the entry's cell and draws it; given back to the pool
// ("ScrollCellReturn") it lets the entry go. A tap on a cell opens the entry's info screen.
// Component on the cell templates; main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIMessage.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng
class XIllustrationPanelItemVo;

class XIllustrationBaseItem : public eng::Component, public eng::IMessageReceiver {
public:
    static constexpr const char* HIDDEN = "????";
    static constexpr float CELL_HEIGHT = 132.0f;

    virtual void Refresh() = 0;
    void OnMessage(const std::string& name, const std::any& arg) override;

    const std::shared_ptr<XIllustrationPanelItemVo>& Vo() const { return m_Vo; }
    eng::Text* NameTxt() const { return m_NameTxt; }
    eng::Image* Img() const { return m_Img; }

protected:
    // The cell's background, picture and name; a button over the cell calls Click().
    static eng::GameObject* BuildCell(eng::GameObject* parent, const char* name,
                                      XIllustrationBaseItem* (*add)(eng::GameObject*));
    // Name and picture: in colour with its name when owned, a black silhouette and "????" otherwise.
    void RefreshFace(int32_t atlasId);
    virtual void Click() = 0;

    std::shared_ptr<XIllustrationPanelItemVo> m_Vo;
    eng::Text* m_NameTxt = nullptr;
    eng::Image* m_Img = nullptr;
    eng::GameObject* m_Body = nullptr;
};
