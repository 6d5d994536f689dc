/*
 * Applies a buff row's two attribute changes to the target when the buff is enabled and undoes
 * them when it is disabled. Both directions read the same row and switch on its change type, so a
 * new type needs a case in each.
 */
#include "game/room/buff/XAttrBuff.h"

#include "game/config/XBuffVo.h"
#include "game/room/buff/IXBuffTarget.h"
#include "game/room/buff/XBuffAttrChangeType.h"
#include "game/room/buff/XBuffSystem.h"
#include "game/room/buff/XDynamicAttrMgr.h"

namespace {
// Null when the system, its target or the target's attribute set is missing; enabling and
// disabling then do nothing.
XDynamicAttrMgr* AttrsOf(const XBuffFragment& f) {
    XBuffSystem* system = f.BuffSystem();
    IXBuffTarget* target = system ? system->Target() : nullptr;
    return target ? target->AttrMgr() : nullptr;
}
} // namespace

void XAttrBuff::onEnable() {
    XDynamicAttrMgr* attrs = AttrsOf(*this);
    const XBuffVo* vo = BuffVo();
    if (!attrs || !vo) return;
    const auto t1 = static_cast<XShareAttr>(vo->AttrType1());
    const auto t2 = static_cast<XShareAttr>(vo->AttrType2());
    switch (static_cast<XBuffAttrChangeType>(vo->ChangeType())) {
    // The base value is replaced, not added to, and the earlier one is not kept: onDisable sets it
    // to 0.
    case XBuffAttrChangeType::Overlay:
        attrs->SetBaseValue(t1, vo->AttrValue1());
        attrs->SetBaseValue(t2, vo->AttrValue2());
        break;
    case XBuffAttrChangeType::Add:
        attrs->ChangeAttr(t1, vo->AttrValue1());
        attrs->ChangeAttr(t2, vo->AttrValue2());
        break;
    default:
        break;
    }
}

void XAttrBuff::onDisable() {
    XDynamicAttrMgr* attrs = AttrsOf(*this);
    const XBuffVo* vo = BuffVo();
    if (!attrs || !vo) return;
    const auto t1 = static_cast<XShareAttr>(vo->AttrType1());
    const auto t2 = static_cast<XShareAttr>(vo->AttrType2());
    switch (static_cast<XBuffAttrChangeType>(vo->ChangeType())) {
    case XBuffAttrChangeType::Overlay:
        attrs->SetBaseValue(t1, 0);
        attrs->SetBaseValue(t2, 0);
        break;
    // An added 30 is undone with -30. The amount -2147483648 becomes 2147483648 in 64 bits and
    // wraps back to -2147483648.
    case XBuffAttrChangeType::Add:
        // Negated in 64 bits and wrapped, so that the most negative amount cannot overflow.
        attrs->ChangeAttr(t1, static_cast<int32_t>(static_cast<uint32_t>(-static_cast<int64_t>(vo->AttrValue1()))));
        attrs->ChangeAttr(t2, static_cast<int32_t>(static_cast<uint32_t>(-static_cast<int64_t>(vo->AttrValue2()))));
        break;
    default:
        break;
    }
}
