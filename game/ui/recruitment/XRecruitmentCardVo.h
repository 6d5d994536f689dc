// What one card of the card-draw screen shows: a drawn teacher face down, or after the draw is
// confirmed the reward it turned into (the teacher, its fragments, a material, gold, prestige).
// Plain value built by the factories below; the teacher row it names is owned by its table.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

class XTeacherVo;
struct XTeacherLotteryConfirmMSG;

enum class XRecruitmentCardEnum : int32_t { Teacher = 0, Fragment = 1, Material = 2, Gold = 3, Prestige = 4 };

class XRecruitmentCardVo {
public:
    static constexpr const char* GOLD_ICON = "Element-jb";
    static constexpr const char* PRESTIGE_ICON = "Prestige";

    static XRecruitmentCardVo CreateTeacher(const XTeacherVo* teacherVo);
    static XRecruitmentCardVo CreateTeacher(int32_t teacherId);
    static XRecruitmentCardVo CreateTeacherFragment(const XTeacherVo* teacherVo, int64_t n);
    static XRecruitmentCardVo CreateMaterial(const XTeacherVo* teacherVo, int32_t materialId, int64_t n);
    static XRecruitmentCardVo CreateGold(const XTeacherVo* teacherVo, int64_t gold);
    static XRecruitmentCardVo CreatePrestige(const XTeacherVo* teacherVo, int64_t prestige);
    // The card of one confirmed draw.
    static XRecruitmentCardVo Create(const XTeacherLotteryConfirmMSG& msg);

    // Null when the drawn id is in no teacher table (then the card has no rarity look).
    const XTeacherVo* teacherVo() const { return m_TeacherVo; }
    int32_t id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    const std::string& iconUrl() const { return m_IconUrl; }
    int32_t atlasID() const { return m_AtlasID; }
    XRecruitmentCardEnum type() const { return m_Type; }
    int64_t num() const { return m_Num; }
    // The rarity level of the drawn teacher, 0 without one.
    int32_t TeacherLevel() const;

private:
    const XTeacherVo* m_TeacherVo = nullptr;
    int32_t m_Id = 0;
    std::string m_Name;
    std::string m_IconUrl;
    int32_t m_AtlasID = 0;
    XRecruitmentCardEnum m_Type = XRecruitmentCardEnum::Teacher;
    int64_t m_Num = 0;
};
