// Base of every live buff instance: the buff row it was made from and the system that holds it.
// Owned by its XBuffSystem from AddBuff to its removal; after destroy() it holds no references.
// Main thread only.
#pragma once

#include <cstdint>

class XBuffSystem;
class XBuffVo;

class XBuffFragment {
public:
    XBuffFragment() = default;
    virtual ~XBuffFragment() = default;
    XBuffFragment(const XBuffFragment&) = delete;
    XBuffFragment& operator=(const XBuffFragment&) = delete;

    XBuffSystem* BuffSystem() const { return buffSystem; }
    const XBuffVo* BuffVo() const { return buffVo; }
    int32_t Priority() const;

    void start() { onStart(); }
    void enable() { onEnable(); }
    void disable() { onDisable(); }
    void destroy();

protected:
    virtual void onDestroy() {}
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}

private:
    friend class XBuffSystem;
    friend class XBuffBaseFactroy;
    const XBuffVo* buffVo = nullptr;
    XBuffSystem* buffSystem = nullptr;
};
