#include "game/userdata/rule/XOfflineSummary.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/userdata/XBookRDType.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"

namespace {

constexpr int32_t TASK_RUNNING = 1;

std::optional<XOfflineSummary>& Stored() {
    static std::optional<XOfflineSummary> summary;
    return summary;
}

struct Reading {
    int64_t deskGold = 0;
    std::map<std::string, int32_t> research; // office desk -> research state
    std::map<size_t, int32_t> tasks;         // task index -> state
    std::map<size_t, bool> cooling;          // market slot -> cooling
    int64_t lastOnline = 0;
};

Reading Read() {
    Reading r;
    if (XRoomUD* room = XRoomDataMgr::RoomUD()) {
        for (const auto& [slot, po] : room->Furnitures())
            if (po) r.deskGold += po->Gold();
    }
    if (XMainUD* main = XMainDataMgr::MainUD()) {
        r.lastOnline = main->LastOnlineTime();
        for (const auto& [key, rd] : main->BookRD())
            if (rd) r.research[key] = rd->RDType();
        const auto& slots = main->MarketSlots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]) r.cooling[i] = slots[i]->CoolingTime() >= 0;
    }
    if (XTaskPo* tasks = XTaskDataMgr::TaskPo()) {
        const auto& works = tasks->TaskWorks();
        for (size_t i = 0; i < works.size(); ++i)
            if (works[i]) r.tasks[i] = works[i]->TaskState();
    }
    return r;
}

} // namespace

void XOfflineSummary::Settle(const std::function<void()>& settlement) {
    const Reading before = Read();
    const int64_t now = XUserDataHooks::Now();
    if (settlement) settlement();
    const Reading after = Read();

    XOfflineSummary s;
    if (before.lastOnline > 0 && now >= before.lastOnline) {
        s.AwaySeconds = std::min<int64_t>(now - before.lastOnline, XDefine::AdditionalTime);
        s.AwayCapped = now - before.lastOnline > XDefine::AdditionalTime;
    }
    // Desk gold only grows in the settlement (monsters leaving); a smaller sum is not news.
    s.DeskGold = std::max<int64_t>(0, after.deskGold - before.deskGold);
    for (const auto& [key, state] : before.research) {
        auto it = after.research.find(key);
        if (state == static_cast<int32_t>(XBookRDType::Dev) && it != after.research.end() &&
            it->second == static_cast<int32_t>(XBookRDType::End))
            ++s.ResearchDone;
    }
    for (const auto& [i, state] : before.tasks) {
        auto it = after.tasks.find(i);
        if (state == TASK_RUNNING && it != after.tasks.end() && it->second > TASK_RUNNING) ++s.WorkTaskDone;
    }
    for (const auto& [i, wasCooling] : before.cooling) {
        auto it = after.cooling.find(i);
        if (wasCooling && it != after.cooling.end() && !it->second) ++s.MarketRestocked;
    }
    Stored() = s;
}

std::optional<XOfflineSummary> XOfflineSummary::Take() {
    std::optional<XOfflineSummary> s = std::move(Stored());
    Stored().reset();
    return s;
}

bool XOfflineSummary::Pending() { return Stored().has_value(); }

bool XOfflineSummary::HasPendingNews() { return Stored() && Stored()->HasNews(); }

void XOfflineSummary::Reset() { Stored().reset(); }
