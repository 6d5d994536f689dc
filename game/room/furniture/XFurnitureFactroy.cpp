/*
 * Turns a furniture row into a finished piece by looking up its factory id in one shared table and
 * passing the row to the factory found there. Init has to run before CreateFurniture, because with
 * an empty table each id ends in the exception.
 */
#include "game/room/furniture/XFurnitureFactroy.h"

#include <stdexcept>
#include <string>

#include "game/config/XFurnitureVo.h"
#include "game/room/furniture/XClassroomDeskFactroy.h"
#include "game/room/furniture/XFurnitureDecorators.h"
#include "game/room/furniture/XFurnitureDefaultFactroy.h"
#include "game/room/furniture/XNullFurnitureFactroy.h"
#include "game/room/furniture/XOfficeDeskFactroy.h"

// The table is a function-local static, built on the first call, so it does not depend on the
// initialisation order of other statics.
std::map<int, std::unique_ptr<XFurnitureFactroyBase>>& XFurnitureFactroy::Factroys() {
    static std::map<int, std::unique_ptr<XFurnitureFactroyBase>> factroys;
    return factroys;
}

void XFurnitureFactroy::Init() {
    auto& f = Factroys();
    // This check guards only the table, so a second run keeps the existing factories; Install is
    // still called on each run.
    if (f.empty()) {
        f.emplace(NullFurnitureID, std::make_unique<XNullFurnitureFactroy>());
        f.emplace(ClassroomDeskID, std::make_unique<XClassroomDeskFactroy>());
        f.emplace(DefaultFurnitureID, std::make_unique<XFurnitureDefaultFactroy>());
        f.emplace(OfficeDeskID, std::make_unique<XOfficeDeskFactroy>());
    }
    XFurnitureDecorators::Install();
}

bool XFurnitureFactroy::IsInitialised() { return !Factroys().empty(); }

std::shared_ptr<XFurniture> XFurnitureFactroy::CreateFurniture(const XFurnitureVo& vo) {
    auto& f = Factroys();
    // find is used because operator[] would insert a null factory for an unknown id. Id 3, for
    // example, is not registered and ends in the exception.
    auto it = f.find(vo.FactroyID());
    if (it == f.end())
        throw std::runtime_error("furniture " + std::to_string(vo.ID()) + ": no factory " +
                                 std::to_string(vo.FactroyID()));
    return it->second->Create(vo);
}
