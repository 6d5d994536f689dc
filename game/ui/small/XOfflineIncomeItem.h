// One entry of the offline result's token list: the token's icon. Component on the entry object;
// main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

class XOfflineIncomeItem : public eng::Component {
public:
    static constexpr float SIZE = 112.0f;
    static XOfflineIncomeItem* Create(eng::GameObject* parent);
    void SetData(const std::string& iconName, int32_t atlasId);

    eng::Image* m_Img = nullptr;
};
