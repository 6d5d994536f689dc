/*
 * Starts a research: validates desk, teacher, materials and gold, takes the payment, then stores a
 * record under the desk. XTeacbookMergeSpeedUpCMD and XTeacbookMergeResultCMD later find that
 * record by the same desk number. All checks come before the first payment, so a rejected request
 * costs nothing.
 */
#include "game/userdata/cmd/XTeacbookMergeCMD.h"

#include <memory>
#include <vector>

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeMgr.h"

void XTeacbookMergeCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t desk = args.GetInt(0);
    auto items = args.GetShared<std::vector<int32_t>>(1);
    bool byVideo = args.GetBool(2);
    // The list must hold the teacher and two materials in that order, and a desk carries one
    // research at a time.
    if (!ud || !items || items->size() < 3 || ud->HasBookRD(desk)) return;
    int32_t teacherID = (*items)[0], m1 = (*items)[1], m2 = (*items)[2];
    auto teacher = ud->GetTeacherPo(teacherID);
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(teacherID);
    // The inputs are checked here too: an absent material or a busy teacher would be research
    // for nothing, and gold short of the price would go below zero.
    if (!teacher || !vo || teacher->DevType() != static_cast<int32_t>(XTeacherRDType::Idle) || teacher->IsWorkTask())
        return;
    // Each input is removed separately below, so the same material twice needs a stock of 2, while
    // two different ones need 1 each.
    bool sameMaterial = m1 == m2;
    if (XMaterialMgr::GetMaterialNum(m1) < (sameMaterial ? 2 : 1) || XMaterialMgr::GetMaterialNum(m2) < 1) return;
    int64_t price = XCalculationFormula::TeacbookMergeGold(vo->Level(), ud->Prestige());
    // A video replaces the price with the whole balance: 120 gold against a price of 500 still
    // starts the research and leaves 0.
    if (byVideo)
        price = ud->Gold();
    else if (ud->Gold() < price)
        return;
    XGoldCMD::Execute(-price);
    XMaterialMgr::DelMaterial(m1, 1);
    XMaterialMgr::DelMaterial(m2, 1);
    // Leaving Idle makes the check above refuse this teacher for a second research.
    teacher->SetDevType(static_cast<int32_t>(XTeacherRDType::Dev));
    auto rd = std::make_shared<XBookRDPo>();
    // XTeacbookMergeResultCMD reads these by position, so the order teacher, material, material
    // must stay.
    rd->SetRDItems({teacherID, m1, m2});
    rd->SetRDTime(XUserDataHooks::Now());
    rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
    ud->AddBookRD(desk, rd);
    XEventManager::SendEvent(XEvent::CB_TeacbookMerge, VLArgs());
    XEventManager::SendEvent(XEvent::CB_TeacherSitDesk, VLArgs::Of(teacherID, desk, XBookRDType::Dev));
    XEventManager::SendEvent(XEvent::CB_TeacherCoolTime, VLArgs());
}
