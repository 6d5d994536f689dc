// The room's stops of the screens tour: the classroom and the office in normal and renovation
// mode (room-classroom.png, room-office.png, room-classroom-renovate.png,
// room-office-renovate.png), then every furniture variant of every slot in its place
// (room-v<k>-classroom.png / -office.png: each slot shows its k-th variant, or its last one).
// The variants are put in the room only and the owned pieces come back after each picture; the
// player's saves are not touched. Registered once by the room scene; main thread only.
#pragma once

#include <cstddef>

class XRoomTour {
public:
    // Enough pictures for the longest chain of variants the content has (a test keeps it so).
    static constexpr size_t MAX_VARIANTS = 6;
    static void Register();
};
