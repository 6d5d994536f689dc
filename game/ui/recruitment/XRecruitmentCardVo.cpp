/*
 * Turns a drawn teacher or a confirmed draw into the plain value a card displays: name with count,
 * picture, atlas and type. Create picks the factory by message type, and some factories start from
 * another one's result and overwrite what differs. The teacher row is passed along for every
 * reward, because the card's rarity look comes from it even when the reward is gold or a material.
 */
#include "game/ui/recruitment/XRecruitmentCardVo.h"

#include "game/config/XAtlasDefine.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"

namespace {
// The first table wins when both hold the id.
const XTeacherVo* FindTeacher(int32_t id) {
    if (const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(id)) return vo;
    return XFalseTeackerVoCfgMgr::SP()->GetConfig(id);
}
} // namespace

XRecruitmentCardVo XRecruitmentCardVo::CreateTeacher(const XTeacherVo* teacherVo) {
    XRecruitmentCardVo vo;
    vo.m_TeacherVo = teacherVo;
    vo.m_Id = teacherVo ? teacherVo->ID() : 0;
    vo.m_Name = teacherVo ? teacherVo->Name() : "";
    vo.m_IconUrl = teacherVo ? teacherVo->CardUrl() : "";
    vo.m_AtlasID = XAtlasDefine::TeacherCardAtlasID;
    vo.m_Type = XRecruitmentCardEnum::Teacher;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::CreateTeacher(int32_t teacherId) {
    XRecruitmentCardVo vo = CreateTeacher(FindTeacher(teacherId));
    // Restores the id asked for, since a missing row gives 0. An unknown id 7 yields a card with
    // id 7, no name and level 0.
    vo.m_Id = teacherId;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::CreateTeacherFragment(const XTeacherVo* teacherVo, int64_t n) {
    // A fragment keeps the teacher's id and card picture; only name, type and count differ.
    XRecruitmentCardVo vo = CreateTeacher(teacherVo);
    vo.m_Name += "碎片(x" + std::to_string(n) + ")";
    vo.m_Type = XRecruitmentCardEnum::Fragment;
    vo.m_Num = n;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::CreateMaterial(const XTeacherVo* teacherVo, int32_t materialId, int64_t n) {
    XRecruitmentCardVo vo;
    vo.m_TeacherVo = teacherVo;
    vo.m_Id = materialId;
    const XMaterialVo* material = XMaterialVoCfgMgr::SP()->GetConfig(materialId);
    // A material without a row still gets its count, so the name is then just "(x5)" for five.
    vo.m_Name = (material ? material->Name() : std::string()) + "(x" + std::to_string(n) + ")";
    vo.m_IconUrl = material ? material->IconUrl() : "";
    vo.m_AtlasID = XAtlasDefine::MaterialAtlasID;
    vo.m_Type = XRecruitmentCardEnum::Material;
    vo.m_Num = n;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::CreateGold(const XTeacherVo* teacherVo, int64_t gold) {
    XRecruitmentCardVo vo;
    vo.m_TeacherVo = teacherVo;
    vo.m_Id = -1;
    vo.m_Name = "金币(x" + std::to_string(gold) + ")";
    vo.m_IconUrl = GOLD_ICON;
    vo.m_AtlasID = XAtlasDefine::MaterialAtlasID;
    vo.m_Type = XRecruitmentCardEnum::Gold;
    vo.m_Num = gold;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::CreatePrestige(const XTeacherVo* teacherVo, int64_t prestige) {
    // Takes the id of -1, the material atlas and the count from the gold card.
    XRecruitmentCardVo vo = CreateGold(teacherVo, prestige);
    vo.m_Name = "名气(x" + std::to_string(prestige) + ")";
    vo.m_IconUrl = PRESTIGE_ICON;
    vo.m_Type = XRecruitmentCardEnum::Prestige;
    return vo;
}

XRecruitmentCardVo XRecruitmentCardVo::Create(const XTeacherLotteryConfirmMSG& msg) {
    const XTeacherVo* teacher = FindTeacher(msg.TeacherID);
    switch (msg.Type) {
    case 0:
        return CreateTeacher(msg.TeacherID);
    case 1:
        return CreateTeacherFragment(teacher, msg.Value);
    case 2:
        return CreateMaterial(teacher, msg.OtherID, msg.Value);
    case 3:
        return CreateGold(teacher, msg.Value);
    default:
        // Any type outside 0 to 3 ends up here, not just 4.
        return CreatePrestige(teacher, msg.Value);
    }
}

int32_t XRecruitmentCardVo::TeacherLevel() const { return m_TeacherVo ? m_TeacherVo->Level() : 0; }
