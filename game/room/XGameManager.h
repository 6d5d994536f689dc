// The room's owner for the whole process: the furniture pieces by type, built from the saved room
// record when the room scene starts and swapped when a furniture change command runs. It never
// changes player data itself. Singleton; main thread only.
#pragma once

#include <map>

#include "framework/utility/VLSingleton.h"

namespace eng {
class GameObject;
}
class XGameBehaviour;
class XFurnitureVo;
class VLArgs;

class XGameManager : public VLSingleton<XGameManager> {
public:
    XGameManager() = default;
    ~XGameManager();

    // Once per room-scene load: places every saved furniture piece at its anchor.
    void Start(XGameBehaviour* game);
    // Creates the piece of a furniture row at its type's anchor, replacing (and afterwards
    // destroying) the piece of that type. A type without anchor is a content error and throws.
    eng::GameObject* CreateFurniture(const XFurnitureVo& vo);
    eng::GameObject* GetFurniture(int type) const;
    size_t FurnitureCount() const { return m_Furnitures.size(); }
    XGameBehaviour* GameBehaviour() const { return m_Game; }

private:
    void OnFurnitureChange(const VLArgs& args);
    void StopListening();

    std::map<int, eng::GameObject*> m_Furnitures;
    XGameBehaviour* m_Game = nullptr;
    bool m_Listening = false;
};
