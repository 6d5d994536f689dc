// Owner of the main record at run time: loads it (or makes the first-run record), keeps the
// owned-token set, runs the per-frame save check and the few operations that go beyond the
// wrapper (unlocks, mute). Created by player-data start-up; main thread only.
#pragma once

#include <memory>
#include <set>

#include "framework/utility/VLSingleton.h"
#include "game/userdata/XMainUD.h"

class XMainDataMgr : public VLSingleton<XMainDataMgr> {
public:
    // 1 while the education boost runs (set by the clock rules; never saved).
    static inline int32_t EducationVideoReward = 0;

    static XMainUD* MainUD() { return Exists() ? SP()->m_MainUD.get() : nullptr; }

    void Init();
    void SaveCheck(float dt);

    static std::shared_ptr<XMonsterPo> CreateDefaultMonsterPo(int32_t monsterID);
    void SoundMute(bool mute);
    void UpdateHour24();
    void AddToken(std::shared_ptr<XTokenPo> tokenPo);
    bool HasToken(int32_t tokenID) const { return m_OwnedTokens.count(tokenID) > 0; }
    void UnLockMonster(int32_t monsterID);
    void UnLockTeacher(int32_t teacherID);

private:
    friend class VLSingleton<XMainDataMgr>;
    XMainDataMgr() { EducationVideoReward = 0; }
    ~XMainDataMgr();

    std::unique_ptr<XMainUD> m_MainUD;
    std::set<int32_t> m_OwnedTokens;
    int m_FlushId = 0;
};
