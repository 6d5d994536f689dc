/*
 * Builds the records used when no save can be loaded. Each one is stamped with
 * XDataManager::DeviceID, so that value has to be set before a create method runs. Drawn contents
 * come from hooks, and a missing hook leaves an empty slot or list instead of failing. The random
 * record also reseeds the shared generator, which affects its other users.
 */
#include "game/userdata/XUserDataFactroy.h"

#include <cmath>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/utility/VLUtility.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XUserDataHooks.h"

const int32_t XUserDataFactroy::FURNITURE_SLOT_TYPES[FURNITURE_NUM] = {
    10101, 10102, 10103, 10104, 10105, 10106,                      // classroom desks
    10201, 10301, 10401, 10402, 10501, 10601, 10701, 10801, 10802, // classroom
    20101, 20102, 20103, 20104,                                    // office desks
    20201, 20301, 20401, 20501, 20601, 20701, 20702, 20703, 20704, 20801,
};

int64_t XUserDataFactroy::DayStart(int64_t gameTime) {
    // Game time counts from midnight of 0001-01-01, so whole days are multiples of 86400.
    int64_t r = gameTime % 86400;
    // The remainder takes the sign of gameTime, so negative times need the shift to round down: -1
    // gives 86399 and a day start of -86400, while 90000 gives 3600 and 86400.
    if (r < 0) r += 86400;
    return gameTime - r;
}

std::shared_ptr<XMainPo> XUserDataFactroy::CreateXMainPo() {
    auto po = std::make_shared<XMainPo>();
    po->m_UUID = XDataManager::DeviceID;
    po->m_Hour24 = DayStart(XUserDataHooks::Now());
    for (int i = 0; i < MARKET_SLOT_NUM; ++i) {
        auto slot = std::make_shared<XMarketSlotPo>();
        if (XUserDataHooks::DrawMarketMaterial) {
            slot->SetMaterialID(XUserDataHooks::DrawMarketMaterial());
        } else {
            eng::Log::Warn("no market draw available: market slot {} starts empty", i);
        }
        slot->SetCoolingTime(-1);
        slot->SetBuyCount(0);
        po->m_MarketSlots.push_back(slot);
    }
    for (int32_t id : {9003, 9007, 9107}) {
        auto m = std::make_shared<XMaterialPo>();
        m->SetMaterialID(id);
        m->SetQuantity(1);
        po->m_Materials.push_back(m);
    }
    return po;
}

std::shared_ptr<XRoomPo> XUserDataFactroy::CreateXRoomPo() {
    auto po = std::make_shared<XRoomPo>();
    po->m_UUID = XDataManager::DeviceID;
    for (int32_t type : FURNITURE_SLOT_TYPES) {
        auto f = std::make_shared<XRoomFurniturePo>();
        // Slot type 10101 gets piece 10101000, stored under the text key "10101".
        f->SetFurnitureID(type * 1000);
        f->SetGold(0);
        po->m_Furnitures[std::to_string(type)] = f;
    }
    return po;
}

std::shared_ptr<XTaskPo> XUserDataFactroy::CreateXTaskPo() {
    auto po = std::make_shared<XTaskPo>();
    po->m_UUID = XDataManager::DeviceID;
    po->m_TaskWorkCount = 0;
    if (XUserDataHooks::DrawFirstTaskWorks) {
        po->m_TaskWorks = XUserDataHooks::DrawFirstTaskWorks();
    } else {
        eng::Log::Warn("no work-task draw available: the task list starts empty");
    }
    return po;
}

std::shared_ptr<XRandomPo> XUserDataFactroy::CreateXRandomPo() { return CreateXRandomPo(eng::Random::CryptoSeed()); }

std::shared_ptr<XRandomPo> XUserDataFactroy::CreateXRandomPo(int32_t randomSeed) {
    auto po = std::make_shared<XRandomPo>();
    po->m_UUID = XDataManager::DeviceID;
    auto& t = *po->m_RandomTeacherPo;
    t.SetRandomSeed(randomSeed);
    // The shared generator, as the lottery's later draws use it: seeded here, state saved below.
    eng::Random& random = VLUtility::SharedRandom();
    // Seeding must come before the Gaussian draws below, and row order matters too, since each
    // kept row takes its draw in turn.
    random.InitState(randomSeed);
    std::vector<XTeacherWeightRow> rows;
    if (XUserDataHooks::TeacherWeights) rows = XUserDataHooks::TeacherWeights();
    std::map<int32_t, int64_t> levelTotals;
    // Totals need a full pass of their own, because each row below is divided by the sum of its
    // whole level.
    for (const auto& r : rows) levelTotals[r.Level] += r.Weight;
    for (const auto& r : rows) {
        int64_t total = levelTotals[r.Level];
        // This also keeps the division below away from zero. A skipped row makes no draw.
        if (r.Weight <= 0 || total <= 0) {
            eng::ErrorLog("teacher {} has weight {} (level total {}); left out of the lottery", r.TeacherID, r.Weight,
                          total);
            continue;
        }
        // The mean is the level total over the row's weight, so rarer teachers get larger values:
        // weights 10 and 30 total 40 and give means of 4 and about 1.33.
        double mean = 1.0 / (static_cast<double>(r.Weight) / static_cast<double>(total));
        double weight = VLUtility::RandomGaussian(static_cast<float>(mean), static_cast<float>(mean / 3.0));
        t.MutableTeacherLevels()[std::to_string(r.Level)].push_back(
            XRandomBuilder::CreateRandomTeacherWeightPo(r.TeacherID, weight));
    }
    // Taken after the last draw, so a generator restored from it continues from there instead of
    // repeating the draws above.
    t.SetRandomState(random.GetState());
    return po;
}

std::shared_ptr<XRandomTeacherWeightPo> XRandomBuilder::CreateRandomTeacherWeightPo(int32_t teacherID, double weight) {
    auto po = std::make_shared<XRandomTeacherWeightPo>();
    po->SetTeacherID(teacherID);
    po->SetWeight(weight);
    return po;
}
