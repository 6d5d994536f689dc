#include "game/event/XEventManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/SingletonRegistry.h"

namespace {

// One event's handler set. A removed handler leaves a free slot and the next add fills the most
// recently freed one, so a newcomer takes the removed handler's place in the calling order. Sets
// hold a handful of handlers, so membership is a linear scan. Each slot carries the serial of the
// add that filled it, which lets a send recognise handlers removed (or replaced) since it began.
struct HandlerSet {
    struct Slot {
        XEventManager::XEventHandler handler;
        uint64_t serial = 0; // 0: free
    };
    std::vector<Slot> slots;
    std::vector<size_t> freeSlots; // a stack
    size_t count = 0;

    long Find(const XEventManager::XEventHandler& h) const {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].serial != 0 && slots[i].handler == h) return static_cast<long>(i);
        }
        return -1;
    }
    void Clear() {
        slots.clear();
        freeSlots.clear();
        count = 0;
    }
};

struct Bus {
    std::vector<HandlerSet> sets;
    bool initialised = false;
    bool registered = false; // with the singleton registry
    uint64_t nextSerial = 1;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

HandlerSet* SetOf(XEvent tag) {
    Bus& bus = TheBus();
    auto i = static_cast<int32_t>(tag);
    if (i < 0 || static_cast<size_t>(i) >= bus.sets.size()) return nullptr;
    return &bus.sets[static_cast<size_t>(i)];
}

HandlerSet& CheckedSetOf(XEvent tag, const char* operation) {
    if (!TheBus().initialised) throw std::logic_error(std::string("XEventManager::") + operation + " before Init");
    HandlerSet* set = SetOf(tag);
    if (!set) {
        throw std::logic_error(std::string("XEventManager::") + operation + ": event " +
                               std::to_string(static_cast<int32_t>(tag)) + " is outside the bus");
    }
    return *set;
}

} // namespace

void XEventManager::Init(XEvent total) {
    auto n = static_cast<int32_t>(total);
    if (n < 0) throw std::invalid_argument("XEventManager::Init: negative event count");
    Bus& bus = TheBus();
    bus.sets.assign(static_cast<size_t>(n), HandlerSet{});
    bus.initialised = true;
    if (!bus.registered) {
        bus.registered = true;
        eng::SingletonRegistry::Register([] {
            TheBus().registered = false;
            Reset();
        });
    }
}

bool XEventManager::IsInitialised() { return TheBus().initialised; }

void XEventManager::Reset() {
    Bus& bus = TheBus();
    bus.sets.clear();
    bus.initialised = false;
}

void XEventManager::AddEvent(const XEventHandler& handler, XEvent tag) {
    if (!handler) throw std::invalid_argument("XEventManager::AddEvent: empty handler");
    HandlerSet& set = CheckedSetOf(tag, "AddEvent");
    if (set.Find(handler) >= 0) return;
    size_t slot;
    if (!set.freeSlots.empty()) {
        slot = set.freeSlots.back();
        set.freeSlots.pop_back();
    } else {
        slot = set.slots.size();
        set.slots.emplace_back();
    }
    set.slots[slot] = {handler, TheBus().nextSerial++};
    ++set.count;
}

void XEventManager::AddEvent(const XEventHandler& handler, std::initializer_list<XEvent> tags) {
    for (XEvent tag : tags) AddEvent(handler, tag);
}

void XEventManager::AddEvent(const XEventHandler& handler, const std::vector<XEvent>& tags) {
    for (XEvent tag : tags) AddEvent(handler, tag);
}

void XEventManager::RemoveEvent(const XEventHandler& handler, XEvent tag) {
    HandlerSet* set = SetOf(tag);
    if (!set) return;
    long i = set->Find(handler);
    if (i < 0) return;
    auto slot = static_cast<size_t>(i);
    set->slots[slot] = {};
    --set->count;
    if (set->count == 0) {
        // An emptied set starts afresh, so later handlers run in the order they are added.
        set->Clear();
    } else {
        set->freeSlots.push_back(slot);
    }
}

void XEventManager::ClearHandler(XEvent tag) {
    if (HandlerSet* set = SetOf(tag)) set->Clear();
}

void XEventManager::ClearAllHandler() {
    for (HandlerSet& set : TheBus().sets) set.Clear();
}

void XEventManager::SendEvent(XEvent tag, const VLArgs& args) {
    HandlerSet* set = SetOf(tag);
    if (!set || set->count == 0) return;
    // A snapshot of the calling order: handlers may add or remove handlers of this very event (or
    // re-Init the bus) while it is sent. Each one is called from its copy, and only while its slot
    // still holds the add it was taken from.
    struct Call {
        size_t slot;
        uint64_t serial;
        XEventHandler handler;
    };
    std::vector<Call> calls;
    calls.reserve(set->count);
    for (size_t i = 0; i < set->slots.size(); ++i) {
        if (set->slots[i].serial != 0) calls.push_back({i, set->slots[i].serial, set->slots[i].handler});
    }
    for (const Call& call : calls) {
        HandlerSet* now = SetOf(tag);
        if (!now || call.slot >= now->slots.size() || now->slots[call.slot].serial != call.serial) continue;
        call.handler(args);
    }
}

bool XEventManager::HasHandler(const XEventHandler& handler, XEvent tag) {
    HandlerSet* set = SetOf(tag);
    return set && set->Find(handler) >= 0;
}

size_t XEventManager::HandlerCount(XEvent tag) {
    HandlerSet* set = SetOf(tag);
    return set ? set->count : 0;
}
