// The table of furniture factories by factory id (0 empty spot, 1 classroom desk, 2 ordinary
// furniture, 4 office desk), filled once at launch by Init, which also installs the figure
// decorators of the furniture and teacher figures. Static; main thread only.
#pragma once

#include <map>
#include <memory>

class XFurniture;
class XFurnitureVo;
class XFurnitureFactroyBase;

class XFurnitureFactroy {
public:
    static constexpr int NullFurnitureID = 0;
    static constexpr int ClassroomDeskID = 1;
    static constexpr int DefaultFurnitureID = 2;
    static constexpr int OfficeDeskID = 4;

    // Registers the four factories and the figure decorators; running it again changes nothing.
    static void Init();
    static bool IsInitialised();
    // The new, initialised piece. A factory id without factory, or a slot without anchor, is a
    // content error (throws).
    static std::shared_ptr<XFurniture> CreateFurniture(const XFurnitureVo& vo);

private:
    static std::map<int, std::unique_ptr<XFurnitureFactroyBase>>& Factroys();
};
