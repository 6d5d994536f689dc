// Named values of a buff system, or the ones shared by every system. Lookup returns the first
// entry of a name; adding never replaces. Owned by the system (or the buff manager); main thread.
#pragma once

#include <any>
#include <string>
#include <vector>

struct XBuffVariableObject {
    std::string m_Name;
    std::any m_Value;
};

class XBuffVariables {
public:
    void AddBuffObject(const std::string& name, std::any value);
    // The first entry with this name, or null; valid until the next AddBuffObject.
    XBuffVariableObject* FindBuffObject(const std::string& name);
    size_t Count() const { return m_Objects.size(); }
    // The instance every buff system shares.
    static XBuffVariables* GlobalBuffVariables();

private:
    std::vector<XBuffVariableObject> m_Objects;
};
