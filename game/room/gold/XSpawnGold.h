// Shows the gold waiting at each classroom desk as coins: an amount becomes big, middle and small
// coins that jump out of the desk one after another; a tap on any coin of a desk flies all of
// them to the HUD's gold counter and sends the collect command. At most 100 coins lie at a desk.
// Owned by the game manager (a process-wide singleton): coins live in the room scene, so
// Clear() drops them when a new room scene starts. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}
class XFurnitureGold;

class XSpawnGold {
public:
    static constexpr int64_t Big_Gold = 10000;
    static constexpr int64_t Middle_Gold = 1000;
    static constexpr int64_t Small_Gold = 100;
    static constexpr int ASSET_SMALL = 20001;
    static constexpr int ASSET_MIDDLE = 20002;
    static constexpr int ASSET_BIG = 20003;
    static constexpr int COLLECT_SOUND = 28012;
    static constexpr float STAGGER = 0.2f;
    static constexpr float START_CTRL_ANGLE = 120.0f;

    struct CoinCounts {
        int big = 0;
        int middle = 0;
        int small = 0;
        bool operator==(const CoinCounts&) const = default;
    };
    // How an amount splits into coins (nothing below 1).
    static CoinCounts CountCoins(int64_t gold);

    // Where a desk's coins jump from (its seat) and land around (the desk's position); the pile
    // lies beside the desk on the side of pileSide (+1 right, -1 left: toward the aisle).
    struct DeskPoints {
        eng::Vec3 seat;
        eng::Vec3 desk;
        float pileSide = 1.0f;
    };
    // The pile: coins stack in two columns beside the desk's feet, each new coin one step up
    // (a dozen levels, then the stack starts again from the floor); jx in [0, 0.5] and jy in
    // [-0.5, 0.1] (the landing draws) only nudge a coin so the stack does not look machined.
    static constexpr int PILE_COLUMNS = 2;
    static constexpr int PILE_LEVELS = 12;
    static constexpr float PILE_SIDE_OFFSET = 0.86f; // from the desk's centre to the pile's
    static constexpr float PILE_BASE_Y = -0.42f;     // the bottom coin, from the desk's position
    static constexpr float PILE_COLUMN_STEP = 0.18f;
    static constexpr float PILE_LEVEL_STEP = 0.075f;
    static eng::Vec3 PileSpot(const DeskPoints& desk, size_t slot, float jx, float jy);
    using DeskLocator = std::function<std::optional<DeskPoints>(int furnitureType)>;

    // One coin as the autoplay bot and tests see it.
    struct CoinInfo {
        int assetID = 0;
        eng::Vec3 position;
        bool shown = false;    // its jump has started
        bool tappable = false; // landed and accepting taps
        eng::Ref<eng::GameObject> object;
    };

    // Sets the screen boundary of the flights (120 degrees of start bend).
    XSpawnGold();
    ~XSpawnGold();
    XSpawnGold(const XSpawnGold&) = delete;
    XSpawnGold& operator=(const XSpawnGold&) = delete;

    void Spawn(int furnitureType, int64_t gold);
    // Flies every coin of the desk to the gold counter (coins not yet shown vanish) and plays the
    // collect sound. Sends nothing: a coin tap sends the collect command after this.
    void CollectGold(int furnitureType);
    // Forgets every coin (their objects died with the old scene) and the cached fly target.
    void Clear();

    // The desk positions come from the game manager's classroom desks (seat and position) unless
    // replaced (benchmarks and tools without a room); an empty locator restores that.
    void SetDeskLocator(DeskLocator locator) { m_DeskLocator = std::move(locator); }

    // Read-only views: coins per desk type in queue order (oldest first).
    std::map<int, std::vector<CoinInfo>> CoinView() const;
    std::vector<CoinInfo> Coins(int furnitureType) const;
    size_t CoinCount(int furnitureType) const;
    size_t TotalCoinCount() const;

private:
    void CreateGold(int count, int assetID, int furnitureType, const DeskPoints& desk);
    void OnGoldTap(int furnitureType);
    std::optional<DeskPoints> Locate(int furnitureType) const;
    eng::GameObject* GoldFlyTarget();

    std::map<int, std::deque<std::unique_ptr<XFurnitureGold>>> m_FurnitureGolds;
    eng::Ref<eng::GameObject> m_GoldFlyPosGo;
    DeskLocator m_DeskLocator;
    // Taps run through this token so a coin outliving its spawner does nothing.
    std::shared_ptr<XSpawnGold*> m_Self;
};
