// One tag-bus subscription: a tag, the target it belongs to (compared by identity) and its handler.
// Owned by VLEventManager, which keeps each entry in one target list and one tag list. Main thread only.
#pragma once

#include <string>

#include "framework/event/VLEventHandler.h"

class VLEventEntry {
public:
    void Init(const std::string& Tag, const void* Target, const VLEventHandler& Handler);
    // Clears the removal mark and the handler; the entry calls nothing afterwards.
    void Destory();
    void Execute(const VLArgs& args) const;

    const std::string& GetTag() const { return m_Tag; }
    const void* GetTarget() const { return m_Target; }
    const VLEventHandler& GetFunc() const { return m_Func; }
    bool IsDirty() const { return m_IsDirty; }
    void SetDirty(bool dirty) { m_IsDirty = dirty; }

private:
    std::string m_Tag;
    const void* m_Target = nullptr;
    VLEventHandler m_Func;
    bool m_IsDirty = false;
};
