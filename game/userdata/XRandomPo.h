// The random-state save record ("XRDData.vl"): the teacher lottery seed, generator state and
// weights. Owned by the random data manager. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/userdata/XObscured.h"

// Holds the teacher lottery's random state as plain data: a top record with an id and one nested
// record, which keeps the seed, the generator state and, for each teacher level, a list of
// weights. The friend classes reach the private fields directly, other code goes through the
// accessors. Nothing here tracks changes, so whoever alters a value must also mark the random data
// manager dirty, or the change may not be saved.
class XUserDataJson;
class XUserDataFactroy;
class XRandomDataMgr;
class XRandomDataMgr;

class XRandomTeacherWeightPo {
public:
    int32_t TeacherID() const { return m_TeacherID; }
    double Weight() const { return m_Weight; }
    void SetTeacherID(int32_t value) { m_TeacherID = value; }
    void SetWeight(double value) { m_Weight = value; }

    bool operator==(const XRandomTeacherWeightPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_TeacherID = 0;
    double m_Weight = 0.0; // the teacher's current lottery weight
};

class XRandomTeacherPo {
public:
    int32_t RandomSeed() const { return m_RandomSeed; }
    const eng::Random::State& RandomState() const { return m_RandomState; }
    const std::map<std::string, std::vector<std::shared_ptr<XRandomTeacherWeightPo>>>& TeacherLevels() const {
        return m_TeacherLevels;
    }
    void SetRandomSeed(int32_t value) { m_RandomSeed = value; }
    void SetRandomState(const eng::Random::State& value) { m_RandomState = value; }
    // Hands out the live map, so edits act on the record at once; DelaySaveData on the manager has
    // to follow for them to be saved.
    std::map<std::string, std::vector<std::shared_ptr<XRandomTeacherWeightPo>>>& MutableTeacherLevels() {
        return m_TeacherLevels;
    }

    bool operator==(const XRandomTeacherPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    friend class XRandomDataMgr;
    int32_t m_RandomSeed = 0;
    eng::Random::State m_RandomState;
    std::map<std::string, std::vector<std::shared_ptr<XRandomTeacherWeightPo>>>
        m_TeacherLevels; // teacher level -> weights
};

class XRandomPo {
public:
    const std::string& UUID() const { return m_UUID; }
    const std::shared_ptr<XRandomTeacherPo>& RandomTeacherPo() const { return m_RandomTeacherPo; }

    bool operator==(const XRandomPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    friend class XRandomDataMgr;
    std::string m_UUID;
    // Starts non-null because the manager dereferences it without a test; code that replaces it
    // has to keep it so.
    std::shared_ptr<XRandomTeacherPo> m_RandomTeacherPo = std::make_shared<XRandomTeacherPo>();
};
