// Every live buff system, and the variables they all share. Singleton (VLSingleton); it owns the
// systems it creates until DestroyBuffSystem. Initialised at launch before the game manager.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "framework/utility/VLSingleton.h"
#include "game/room/buff/XBuffVariables.h"

class IXBuffTarget;
class XBuffSystem;

class XBuffManager : public VLSingleton<XBuffManager> {
public:
    XBuffManager();
    ~XBuffManager();

    void Init() {}
    static XBuffSystem* CreateBuffSystem(IXBuffTarget* target);
    // Takes every buff off (disable, destroy) and ends the system; the pointer is dead after.
    // The list's order is not kept: the last system moves into the freed place.
    static void DestroyBuffSystem(XBuffSystem* system);
    static XBuffVariables* GlobalBuffVariables();
    const std::vector<XBuffSystem*>& BuffSystems() const { return m_BuffSystems; }

private:
    std::vector<XBuffSystem*> m_BuffSystems;
    std::vector<std::unique_ptr<XBuffSystem>> m_Owned;
    XBuffVariables m_GlobalBuffVariables;
};
