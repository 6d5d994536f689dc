/*
 * Loads the random-state record or creates it, keeps it in memory and passes it on as text for
 * writing whenever it is dirty. Init must run before a weight is drawn or a save is checked, as
 * both use the record. A weight draw advances the record's generator state and sets the dirty
 * flag; SaveCheck, reached from the scheduler and from the flush handler, clears it. The lottery
 * rules themselves come in through XUserDataHooks.
 */
#include "game/userdata/XRandomDataMgr.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveRecovery.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"

XRandomDataMgr::~XRandomDataMgr() {
    // Both registrations hold this, so they have to go before the object does; the Exists tests
    // cover a shutdown that destroyed the other singletons first.
    if (XDataManager::Exists()) XDataManager::SP()->RemoveFlushHandler(m_FlushId);
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XRandomDataMgr::Init() {
    std::shared_ptr<XRandomPo> po;
    auto outcome = XSaveRecovery::Load(*VLSaveData::SP(), FILE_NAME, po);
    m_RandomPo = po ? po : XUserDataFactroy::CreateXRandomPo();
    if (outcome != XSaveRecovery::Outcome::Loaded) {
        std::string text = XUserDataJson::ToText(*m_RandomPo);
        try {
            VLSaveData::SP()->WriteData(FILE_NAME, text);
        } catch (const std::exception& e) {
            // Kept in memory; the writer tries again like any failed save.
            eng::ErrorLog("cannot write {}: {}; handing it to the writer", FILE_NAME, e.what());
            XDataManager::SP()->SaveData({FILE_NAME, text});
        }
    }
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XRandomDataMgr::SaveCheck), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
    m_FlushId = XDataManager::SP()->AddFlushHandler([this] { SaveCheck(0.0f); });
    if (XUserDataHooks::BuildTeacherLottery) XUserDataHooks::BuildTeacherLottery(*m_RandomPo->m_RandomTeacherPo);
}

void XRandomDataMgr::SaveCheck(float) {
    if (!m_IsDirty) return;
    XDataManager::SP()->SaveData({FILE_NAME, XUserDataJson::ToText(*m_RandomPo)});
    m_IsDirty = false;
}

float XRandomDataMgr::GetTeacherRandomWeightGaussian(float weight) {
    auto& t = *m_RandomPo->m_RandomTeacherPo;
    eng::Random& random = VLUtility::SharedRandom();
    random.InitState(t.RandomSeed());
    // The state goes in after the seed, so the draw continues the saved sequence instead of
    // restarting it. A weight of 30 draws with a deviation of 10.
    random.SetState(t.RandomState());
    float draw = VLUtility::RandomGaussian(weight, weight / 3.0f);
    t.SetRandomState(random.GetState());
    m_IsDirty = true;
    return draw;
}

int32_t XRandomDataMgr::LotteryTeacherID(int32_t level) {
    if (!XUserDataHooks::LotteryTeacherID) throw std::logic_error("the teacher lottery rules are not set up");
    return XUserDataHooks::LotteryTeacherID(level);
}
