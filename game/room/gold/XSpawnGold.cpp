/*
 * Turns an amount of gold into coins piled at a desk and clears them again when they are
 * collected. Spawn splits the amount, finds the desk's points and appends the new coins to that
 * desk's queue, whose length also picks each coin's place in the pile. A tap comes back through
 * the m_Self token to OnGoldTap, which empties the queue with CollectGold and then sends the
 * event. The front of a queue is its oldest coin.
 */
#include "game/room/gold/XSpawnGold.h"

#include <exception>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/core/VLArgs.h"
#include "framework/utility/VLUtility.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/gold/XFurnitureGold.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XGoldTrackUtil.h"
#include "game/userdata/rule/XDefine.h"

// The split is for show and does not add up to the amount. 12500 gives one big coin, one middle
// (remainder 2500) and five small (remainder 500); 10 rounds up to one small coin.
XSpawnGold::CoinCounts XSpawnGold::CountCoins(int64_t gold) {
    CoinCounts c;
    if (gold < 1) return c;
    c.big = gold >= Big_Gold ? 1 : 0;
    const int64_t m = gold % Big_Gold;
    // Of the part below 10000, 1000 to 3333 shows one middle coin, up to 6666 two, and above that
    // three.
    if (m >= Middle_Gold) c.middle = m <= 3333 ? 1 : (m <= 6666 ? 2 : 3);
    const int64_t s = gold % Middle_Gold;
    if (s != 0) c.small = static_cast<int>((s + Small_Gold - 1) / Small_Gold);
    // Larger coins come with at least four small ones: 25000 leaves no small remainder, yet shows
    // one big, two middle and four small.
    if ((c.big > 0 || c.middle > 0) && c.small <= 3) c.small = 4;
    return c;
}

XSpawnGold::XSpawnGold() : m_Self(std::make_shared<XSpawnGold*>(this)) {
    XGoldTrackUtil::InitBoundary(START_CTRL_ANGLE);
}

// The token is nulled before the coins are touched, so a tap callback that still holds it finds no
// spawner.
XSpawnGold::~XSpawnGold() {
    *m_Self = nullptr;
    for (auto& [type, queue] : m_FurnitureGolds)
        for (auto& coin : queue) coin->ClearTap();
}

void XSpawnGold::Clear() {
    for (auto& [type, queue] : m_FurnitureGolds)
        for (auto& coin : queue) coin->Destroy();
    m_FurnitureGolds.clear();
    m_GoldFlyPosGo = nullptr;
}

// A replaced locator has the last word: when it returns nothing, the game manager is not asked.
std::optional<XSpawnGold::DeskPoints> XSpawnGold::Locate(int furnitureType) const {
    if (m_DeskLocator) return m_DeskLocator(furnitureType);
    if (!XGameManager::Exists()) return std::nullopt;
    const XClassroomDesk* desk = XGameManager::SP()->GetClassroomDesk(furnitureType);
    if (!desk) return std::nullopt;
    // The classroom's aisle runs down its middle (x = 0): piles lie on the aisle side.
    return DeskPoints{desk->MonsterPosition(), desk->Position(), desk->Position().x <= 0.0f ? 1.0f : -1.0f};
}

// Slots fill a level from column 0 to column 1, then move up, and slot 24 is back on the floor.
// Slot 3 is column 1 of level 1: with pileSide 1 and centred draws it lies 0.86 + 0.09 + 0.015 =
// 0.965 right of the desk's position and 0.345 below it.
eng::Vec3 XSpawnGold::PileSpot(const DeskPoints& desk, size_t slot, float jx, float jy) {
    const size_t s = slot % static_cast<size_t>(PILE_COLUMNS * PILE_LEVELS);
    const int column = static_cast<int>(s % PILE_COLUMNS);
    const int level = static_cast<int>(s / PILE_COLUMNS);
    // Odd levels sit half a coin over, as real stacks lean.
    const float lean = (level % 2 == 0 ? -0.5f : 0.5f) * 0.03f;
    // Taking 0.25 from jx, and adding 0.2 to jy below, centres both draws on zero, so a coin
    // shifts by at most 0.01 sideways and 0.006 in height.
    const float x = desk.pileSide * PILE_SIDE_OFFSET + (static_cast<float>(column) - 0.5f) * PILE_COLUMN_STEP + lean +
                    (jx - 0.25f) * 0.04f;
    const float y = PILE_BASE_Y + static_cast<float>(level) * PILE_LEVEL_STEP + (jy + 0.2f) * 0.02f;
    return desk.desk + eng::Vec3{x, y, 0.0f};
}

void XSpawnGold::Spawn(int furnitureType, int64_t gold) {
    const CoinCounts counts = CountCoins(gold);
    if (counts.big + counts.middle + counts.small == 0) return;
    const std::optional<DeskPoints> desk = Locate(furnitureType);
    if (!desk) {
        eng::ErrorLog("gold: furniture type {} is no classroom desk in the room; {} gold shows no coins", furnitureType,
                      gold);
        return;
    }
    // A coin that cannot be built ends the whole batch, but coins queued before it stay and can be
    // collected.
    try {
        CreateGold(counts.big, ASSET_BIG, furnitureType, *desk);
        CreateGold(counts.middle, ASSET_MIDDLE, furnitureType, *desk);
        CreateGold(counts.small, ASSET_SMALL, furnitureType, *desk);
    } catch (const std::exception& e) {
        eng::ErrorLog("gold: coins of desk {}: {}", furnitureType, e.what());
    }
}

void XSpawnGold::CreateGold(int count, int assetID, int furnitureType, const DeskPoints& desk) {
    eng::Random& random = VLUtility::SharedRandom();
    auto& queue = m_FurnitureGolds[furnitureType];
    std::weak_ptr<XSpawnGold*> self = m_Self;
    for (int i = 0; i < count; ++i) {
        auto coin = std::make_unique<XFurnitureGold>(assetID, furnitureType, [self, furnitureType] {
            if (auto s = self.lock(); s && *s) (*s)->OnGoldTap(furnitureType);
        });
        // The two landing draws stay (they keep the shared random sequence every other roll
        // follows); the coin lands on the next free spot of the desk's pile.
        const float x = random.Range(0.0f, 0.5f);
        const float y = random.Range(-0.5f, 0.1f);
        // At the limit the oldest coin goes before the new one's spot is worked out, because the
        // spot depends on the queue's length.
        if (queue.size() >= static_cast<size_t>(XDefine::ClassRoomDeskGoldNum)) {
            queue.front()->Destroy();
            queue.pop_front();
        }
        const eng::Vec3 end = PileSpot(desk, queue.size(), x, y);
        // The delay counts from zero in each call, so the first big, middle and small coins start
        // together and the fifth of a size waits 0.8 seconds.
        coin->SpawnTween(desk.seat, end, static_cast<float>(i) * STAGGER);
        queue.push_back(std::move(coin));
    }
}

// A failed search is not remembered: the next collection looks for the tag again, and logs again
// if it is still absent.
eng::GameObject* XSpawnGold::GoldFlyTarget() {
    if (eng::GameObject* go = m_GoldFlyPosGo.Get()) return go;
    m_GoldFlyPosGo = eng::GameObject::FindWithTag("GoldFly");
    if (!m_GoldFlyPosGo) eng::ErrorLog("room scene: no object tagged \"GoldFly\"; coins vanish unflown");
    return m_GoldFlyPosGo.Get();
}

void XSpawnGold::CollectGold(int furnitureType) {
    auto it = m_FurnitureGolds.find(furnitureType);
    if (it != m_FurnitureGolds.end()) {
        eng::GameObject* target = GoldFlyTarget();
        const eng::Vec3 end = target ? target->GetTransform()->GetPosition() : eng::Vec3{};
        for (auto& coin : it->second) {
            if (target)
                coin->FlyTo(end);
            else
                coin->Destroy();
        }
        // The coin objects are freed straight after FlyTo, so a flight has to finish without its
        // XFurnitureGold.
        it->second.clear();
    }
    // The sound plays even when the desk has no coins.
    VLAudioManager::SP()->PlaySound(COLLECT_SOUND, VLAudioPlayMode::OnecEndPlay);
}

// The tapped coin is among those CollectGold frees; the desk number is held by value here, so it
// is still good for the event.
void XSpawnGold::OnGoldTap(int furnitureType) {
    CollectGold(furnitureType);
    if (XEventManager::IsInitialised())
        XEventManager::SendEvent(XEvent::UD_FurnitureCollectGold, VLArgs::Of(static_cast<int32_t>(furnitureType)));
}

std::vector<XSpawnGold::CoinInfo> XSpawnGold::Coins(int furnitureType) const {
    std::vector<CoinInfo> out;
    auto it = m_FurnitureGolds.find(furnitureType);
    if (it == m_FurnitureGolds.end()) return out;
    out.reserve(it->second.size());
    for (const auto& coin : it->second) {
        eng::GameObject* go = coin->GameObject();
        // Coins whose scene object is gone are left out, so this list can be shorter than
        // CoinCount.
        if (!go) continue;
        out.push_back({coin->AssetID(), go->GetTransform()->GetPosition(), coin->IsShown(), coin->IsTappable(), go});
    }
    return out;
}

std::map<int, std::vector<XSpawnGold::CoinInfo>> XSpawnGold::CoinView() const {
    std::map<int, std::vector<CoinInfo>> out;
    // A collected desk keeps its empty queue in the map, hence the check.
    for (const auto& [type, queue] : m_FurnitureGolds)
        if (!queue.empty()) out[type] = Coins(type);
    return out;
}

size_t XSpawnGold::CoinCount(int furnitureType) const {
    auto it = m_FurnitureGolds.find(furnitureType);
    return it == m_FurnitureGolds.end() ? 0 : it->second.size();
}

size_t XSpawnGold::TotalCoinCount() const {
    size_t n = 0;
    for (const auto& [type, queue] : m_FurnitureGolds) n += queue.size();
    return n;
}
