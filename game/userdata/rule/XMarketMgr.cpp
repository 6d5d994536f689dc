/*
 * Keeps the player's market slots stocked with weighted random materials. Slots are matched to
 * their configuration by position, and a cooling time of -1 marks a slot that is on offer.
 * Unlocking, full refreshes and the end of cooling all draw from the same generator, then announce
 * the change by event.
 */
#include "game/userdata/rule/XMarketMgr.h"

#include <optional>

#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
std::optional<eng::Random> g_Random;
} // namespace

eng::Random& XMarketMgr::Generator() {
    if (!g_Random) g_Random.emplace(eng::Random::CryptoSeed());
    return *g_Random;
}

// Seeds the generator at start-up if it doesn't exist yet.
void XMarketMgr::Init() { Generator(); }

void XMarketMgr::Reset() { g_Random.reset(); }

int32_t XMarketMgr::MaterialForDraw(int32_t a) {
    int64_t sum = 0;
    for (const XMarketVo* vo : XMarketVoCfgMgr::SP()->ItemTable()) {
        sum += vo->Weight();
        // Each material owns a stretch as long as its weight: with weights 30 and 70, draws 0 to
        // 29 give the first and 30 to 99 the second.
        if (sum > a) return vo->ID();
    }
    return FALLBACK_MATERIAL;
}

int32_t XMarketMgr::RandomMaterial() { return MaterialForDraw(Generator().Range(0, XMarketVoCfgMgr::TotalWeight())); }

void XMarketMgr::UnlockMarketSlot() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    const auto& config = XMarketSlotVoCfgMgr::SP()->ItemTable();
    // The number of open slots is also the index of the next configured one.
    size_t opened = ud->MarketSlots().size();
    if (opened >= config.size()) return;
    bool any = false;
    for (size_t i = opened; i < config.size(); ++i) {
        // Stops at the first unmet requirement even if a later slot would qualify, so that no gap
        // breaks the match by position.
        if (config[i]->Prestige() > ud->Prestige()) break;
        auto slot = std::make_shared<XMarketSlotPo>();
        slot->SetCoolingTime(-1);
        slot->SetBuyCount(0);
        slot->SetMaterialID(RandomMaterial());
        ud->AddMarketSlot(slot);
        any = true;
    }
    // One event covers all the slots opened in this call.
    if (any) XEventManager::SendEvent(XEvent::CB_MarketSlotUnLock, VLArgs());
}

void XMarketMgr::AllRefresh(bool isResetBuyCount) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    for (const auto& slot : ud->MarketSlots()) {
        if (isResetBuyCount) slot->SetBuyCount(0);
        slot->SetCoolingTime(-1);
        slot->SetMaterialID(RandomMaterial());
    }
    ud->SaveData();
    XEventManager::SendEvent(XEvent::CB_MarketRefresh, VLArgs());
}

void XMarketMgr::calculateMarket24Hour() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    // Cleared before AllRefresh so that the save made there includes it.
    ud->SetMarketAllRefreshCount(0);
    AllRefresh(true);
}

void XMarketMgr::OfflineCalculate(int64_t now) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    const auto& config = XMarketSlotVoCfgMgr::SP()->ItemTable();
    bool changed = false;
    const auto& slots = ud->MarketSlots();
    // Bounded by both lists, since a save may hold more slots than the configuration.
    for (size_t i = 0; i < slots.size() && i < config.size(); ++i) {
        const auto& slot = slots[i];
        if (slot->CoolingTime() < 0) continue;
        // A slot cooling since 1000 with a configured time of 600 is restocked from 1600 on. Its
        // purchase count is kept, unlike in the daily refresh.
        if (now - slot->CoolingTime() >= config[i]->CoolingTime()) {
            slot->SetCoolingTime(-1);
            slot->SetMaterialID(RandomMaterial());
            XEventManager::SendEvent(XEvent::CB_MarketSlotSupplement, VLArgs::Of(slot, static_cast<int32_t>(i)));
            changed = true;
        }
    }
    if (changed) ud->SaveData();
}
