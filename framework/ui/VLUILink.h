// Marks a scene object as the view of a registered screen: when the object is created, the
// controller registered under m_UIID takes it as its view instead of loading a template.
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class VLUILink : public eng::Component {
public:
    explicit VLUILink(int32_t uiid = 0) : m_UIID(uiid) {}
    int32_t UIID() const { return m_UIID; }

protected:
    void Awake() override;

private:
    int32_t m_UIID;
};
