// A furniture piece that follows the room mode: its machine enters renovation on
// Room_EnterRenovate and returns to normal on Room_ExiteRenovate. Owned like every piece by the
// game manager; main thread only.
#pragma once

#include "game/room/furniture/XFurniture.h"

class VLArgs;

class XNormalFurniture : public XFurniture {
public:
    using XFurniture::XFurniture;
    void Init() override;
    void Destroy() override;

private:
    void OnEnterRenovate(const VLArgs& args);
    void OnExiteRenovate(const VLArgs& args);
    bool m_Listening = false;
};
