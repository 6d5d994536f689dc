/*
 * Creates and ends buff systems. Each one stands in two lists, m_Owned for its lifetime and
 * m_BuffSystems for readers, and both have to be updated together.
 */
#include "game/room/buff/XBuffManager.h"

#include <algorithm>

#include "game/room/buff/XBuffSystem.h"

XBuffManager::XBuffManager() = default;
XBuffManager::~XBuffManager() = default;

XBuffVariables* XBuffManager::GlobalBuffVariables() { return &SP()->m_GlobalBuffVariables; }

XBuffSystem* XBuffManager::CreateBuffSystem(IXBuffTarget* target) {
    auto* mgr = SP();
    mgr->m_Owned.push_back(std::make_unique<XBuffSystem>(target));
    XBuffSystem* system = mgr->m_Owned.back().get();
    mgr->m_BuffSystems.push_back(system);
    return system;
}

void XBuffManager::DestroyBuffSystem(XBuffSystem* system) {
    // A call made after the singleton has gone ends here, before SP() is used.
    if (!system || !Exists()) return;
    auto* mgr = SP();
    auto& list = mgr->m_BuffSystems;
    auto it = std::find(list.begin(), list.end(), system);
    if (it == list.end()) return; // not ours, or ended already
    *it = list.back();
    // Ending A in [A, B, C] leaves [C, B].
    list.pop_back();
    // The buffs' disable and destroy hooks run while the system is still alive; it is freed only
    // by the erase below.
    system->RemoveAllBuff();
    system->ClearConflictBuffs();
    auto owned =
        std::find_if(mgr->m_Owned.begin(), mgr->m_Owned.end(), [&](const auto& p) { return p.get() == system; });
    mgr->m_Owned.erase(owned);
}
