/*
 * Appends named values to a vector and finds them by scanning from the front, so an older entry
 * hides a newer one of the same name.
 */
#include "game/room/buff/XBuffVariables.h"

#include "game/room/buff/XBuffManager.h"

void XBuffVariables::AddBuffObject(const std::string& name, std::any value) {
    m_Objects.push_back(XBuffVariableObject{name, std::move(value)});
}

XBuffVariableObject* XBuffVariables::FindBuffObject(const std::string& name) {
    for (auto& o : m_Objects) {
        if (o.m_Name == name) return &o;
    }
    return nullptr;
}

XBuffVariables* XBuffVariables::GlobalBuffVariables() { return XBuffManager::GlobalBuffVariables(); }
