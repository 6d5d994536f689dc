// The game event bus, keyed by XEvent: UD_ requests bound to their commands, CB_ results and room
// and UI notifications all travel through it. Static; Init(MaxNum) is called once by the launch
// class, and the bus joins eng::SingletonRegistry then so that tests start from an empty bus.
// Delivery is synchronous on the caller's stack; an exception from a handler ends the send and
// reaches the sender. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/VLArgs.h"
#include "game/event/XEvent.h"

class XEventManager {
public:
    // Bound to an object and method, or a static function (commands: &XGoldCMD::Execute).
    using XEventHandler = eng::Delegate<void(const VLArgs&)>;

    // Creates `total` empty handler sets, dropping any previous ones.
    static void Init(XEvent total);
    static bool IsInitialised();

    // Adding a handler already in the set changes nothing. Throws std::logic_error before Init or
    // for an event outside the bus, and std::invalid_argument for an empty handler.
    static void AddEvent(const XEventHandler& handler, XEvent tag);
    static void AddEvent(const XEventHandler& handler, std::initializer_list<XEvent> tags);
    static void AddEvent(const XEventHandler& handler, const std::vector<XEvent>& tags);
    // Removing an absent handler changes nothing.
    static void RemoveEvent(const XEventHandler& handler, XEvent tag);
    static void ClearHandler(XEvent tag);
    static void ClearAllHandler();

    // Calls every handler of the event once, in the order they were added (a handler added after
    // a removal takes the freed place). Handlers added during the send are not called in it;
    // handlers removed during it are skipped. An event with no handlers, or none initialised,
    // does nothing.
    static void SendEvent(XEvent tag, const VLArgs& args);

    static bool HasHandler(const XEventHandler& handler, XEvent tag);
    static size_t HandlerCount(XEvent tag);

    // Ends the bus as if Init had never run (what the singleton registry calls).
    static void Reset();
};
