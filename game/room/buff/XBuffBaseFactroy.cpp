/*
 * Turns a buff id into a fragment in two steps: the id overload finds the buff row, and the row
 * overload finds the creator kept under the row's class id, runs it and ties the row to the
 * result. Both registration and lookup go through one creator map, so a class has to be registered
 * before a row naming it is made.
 */
#include "game/room/buff/XBuffBaseFactroy.h"

#include <stdexcept>
#include <string>

#include "game/config/XBuffVo.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/room/buff/XBuffFragment.h"

std::map<int32_t, XBuffBaseFactroy::Creator>& XBuffBaseFactroy::Creators() {
    // Built on first use, so registering works whatever the order of static initialisation.
    static std::map<int32_t, Creator> creators;
    return creators;
}

// Registering an id again replaces its creator.
void XBuffBaseFactroy::Register(int32_t factroyID, Creator creator) { Creators()[factroyID] = std::move(creator); }

void XBuffBaseFactroy::Clear() { Creators().clear(); }

std::unique_ptr<XBuffFragment> XBuffBaseFactroy::CreateBuffFragment(const XBuffVo* vo) {
    if (!vo) throw std::invalid_argument("XBuffBaseFactroy: no buff row");
    auto it = Creators().find(vo->FactroyID());
    if (it == Creators().end()) {
        throw std::invalid_argument("XBuffBaseFactroy: buff " + std::to_string(vo->ID()) + " has buff class " +
                                    std::to_string(vo->FactroyID()) + ", which has no creator");
    }
    std::unique_ptr<XBuffFragment> fragment = it->second();
    // Only the pointer is kept, so the row must outlive the fragment's use of it. The system stays
    // null until AddBuff sets it.
    fragment->buffVo = vo;
    return fragment;
}

std::unique_ptr<XBuffFragment> XBuffBaseFactroy::CreateBuffFragment(int32_t buffID) {
    const XBuffVo* vo = XBuffVoCfgMgr::SP()->GetConfig(buffID);
    if (!vo)
        throw std::invalid_argument("XBuffBaseFactroy: buff " + std::to_string(buffID) + " is not in the buff table");
    return CreateBuffFragment(vo);
}
