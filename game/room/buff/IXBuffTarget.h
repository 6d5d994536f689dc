// What the buff machinery needs of the thing that carries buffs (in this game, a monster): the
// target object and the attribute set its buffs change. Implemented by the target; main thread.
#pragma once

class XDynamicAttrMgr;

class IXBuffTarget {
public:
    virtual ~IXBuffTarget() = default;
    virtual IXBuffTarget* BuffTarget() = 0;
    // The attribute set attribute buffs write; null when the target has none.
    virtual XDynamicAttrMgr* AttrMgr() = 0;
};
