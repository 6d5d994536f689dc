#include "framework/event/VLEventEntry.h"

void VLEventEntry::Init(const std::string& Tag, const void* Target, const VLEventHandler& Handler) {
    m_Tag = Tag;
    m_Target = Target;
    m_Func = Handler;
    m_IsDirty = false;
}

void VLEventEntry::Destory() {
    m_IsDirty = false;
    m_Func.Reset();
}

void VLEventEntry::Execute(const VLArgs& args) const {
    if (!m_Func) return;
    // A copy, so that a handler which ends this very subscription cannot free the code it runs.
    VLEventHandler func = m_Func;
    func(m_Tag, args);
}
