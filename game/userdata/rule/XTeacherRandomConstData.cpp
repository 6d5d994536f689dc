/*
 * Turns the saved teacher draw records into one weighted table per level and draws teacher IDs
 * from them. Build replaces the whole map, and LotteryTeacherID then picks a table and hands it
 * the Gaussian source for its draw. Before Build has run, or after Reset, a draw finds no table
 * and returns -1.
 */
#include "game/userdata/rule/XTeacherRandomConstData.h"

#include <string>

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRandomPo.h"

namespace {
std::map<int32_t, XRandomHelp> g_Levels;
} // namespace

void XTeacherRandomConstData::Reset() { g_Levels.clear(); }

const std::map<int32_t, XRandomHelp>& XTeacherRandomConstData::Levels() { return g_Levels; }

void XTeacherRandomConstData::Build(const XRandomTeacherPo& po) {
    g_Levels.clear();
    auto* teachers = XTeacherVoCfgMgr::SP();
    for (const auto& [key, list] : po.TeacherLevels()) {
        int32_t level = std::stoi(key);
        float total = teachers->TeacherLevelTotalWeight(level);
        std::vector<XRandomTeacherWeightHD> items;
        for (const auto& w : list) {
            const XTeacherVo* vo = teachers->GetConfig(w->TeacherID());
            // A teacher gone from the table, or one without weight, can no longer be drawn.
            if (!vo || vo->Weight() <= 0 || total <= 0.0f) continue;
            // The divisor is the level's total from the config, not the sum of the entries kept
            // here: weight 30 of a total of 120 gives 0.25 even when other entries were skipped.
            items.emplace_back(w, static_cast<float>(vo->Weight()) / total);
        }
        if (!items.empty()) g_Levels[level].Init(items);
    }
}

int32_t XTeacherRandomConstData::LotteryTeacherID(int32_t level) {
    for (int32_t l = level; l >= 0; --l) {
        auto it = g_Levels.find(l);
        if (it == g_Levels.end() || it->second.Items().Count() == 0) continue;
        return it->second.GetData(
            [](float mean) { return XRandomDataMgr::SP()->GetTeacherRandomWeightGaussian(mean); });
    }
    return -1;
}
