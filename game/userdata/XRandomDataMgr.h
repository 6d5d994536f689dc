// Owner of the random-state record: the teacher lottery's seed, generator state and weights.
// Its first-run record is written straight away on the main thread so the lottery never draws
// from weights that exist only in memory. Main thread only.
#pragma once

#include <memory>

#include "framework/utility/VLSingleton.h"
#include "game/userdata/XRandomPo.h"

class XRandomDataMgr : public VLSingleton<XRandomDataMgr> {
public:
    static constexpr const char* FILE_NAME = "XRDData.vl";

    void Init();
    void SaveCheck(float dt);

    const XRandomPo& RandomPo() const { return *m_RandomPo; }
    XRandomTeacherPo& RandomTeacherPo() { return *m_RandomPo->m_RandomTeacherPo; }
    // Seeds the shared generator with the saved seed, restores the saved state, draws
    // Gaussian(weight, weight / 3), saves the state back and marks the record dirty.
    float GetTeacherRandomWeightGaussian(float weight);
    // A teacher id from the lottery tables of the given level (the lottery rules provide them).
    int32_t LotteryTeacherID(int32_t level);
    void DelaySaveData() { m_IsDirty = true; }
    bool IsDirty() const { return m_IsDirty; }

private:
    friend class VLSingleton<XRandomDataMgr>;
    XRandomDataMgr() = default;
    ~XRandomDataMgr();

    std::shared_ptr<XRandomPo> m_RandomPo;
    bool m_IsDirty = false;
    int m_FlushId = 0;
};
