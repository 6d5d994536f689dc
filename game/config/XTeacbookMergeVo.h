// A research recipe row (table 10007): two materials and a teacher (or -1 for any) give a
// textbook with a success chance. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XTeacbookMergeVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    int32_t Material1() const { return m_Material1; }
    int32_t Material2() const { return m_Material2; }
    int32_t Teacher() const { return m_Teacher; }
    int32_t TeacherLevel() const { return m_TeacherLevel; }
    int32_t Teacbook() const { return m_Teacbook; }
    double Probability() const { return m_Probability; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XTeacbookMergeVo>& Fields();

private:
    int32_t m_ID = 0;
    int32_t m_Material1 = 0;
    int32_t m_Material2 = 0;
    int32_t m_Teacher = 0;
    int32_t m_TeacherLevel = 0;
    int32_t m_Teacbook = 0;
    double m_Probability = 0.0;
};
