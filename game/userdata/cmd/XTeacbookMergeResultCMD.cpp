/*
 * Turns an ended research into its reward. The stored teacher and materials select a recipe, a
 * random draw decides between success and a returned material, and the outcome is both granted and
 * described in a message. Afterwards the teacher rests, the desk is freed, listeners are told and
 * the data is saved.
 */
#include "game/userdata/cmd/XTeacbookMergeResultCMD.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMergeMSG.h"
#include "game/userdata/rule/XTeacbookMgr.h"
#include "game/userdata/time/XTimeMgr.h"

void XTeacbookMergeResultCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t desk = args.GetInt(0);
    bool tutorial = args.GetBool(1);
    auto rd = ud ? ud->GetBookRDPo(desk) : nullptr;
    // Only an ended research has a result; a running one would pay out early.
    if (!rd || rd->RDType() != static_cast<int32_t>(XBookRDType::End) || rd->RDItems().size() < 3) return;
    int32_t teacherID = rd->RDItems()[0];
    auto teacher = ud->GetTeacherPo(teacherID);
    XTeacbookMergeFindVo find;
    // The smaller ID goes first, so materials 9 and 4 look up the same recipe as 4 and 9.
    find.Material1 = std::min(rd->RDItems()[1], rd->RDItems()[2]);
    find.Material2 = std::max(rd->RDItems()[1], rd->RDItems()[2]);
    find.Teacher = teacherID;
    find.TeacherLevel = teacher ? teacher->StarLevel() : 0;
    const XTeacbookMergeVo* recipe = XTeacbookMergeVoCfgMgr::SP()->GetConfig(find);

    auto msg = std::make_shared<XTeacbookMergeMSG>();
    int32_t returned = -1;
    // A combination without a recipe gives five paper instead of a draw.
    if (!recipe) {
        *msg = XTeacbookMergeMSG{-1, 1, 5, XDefine::ItemID_Paper};
        XMaterialMgr::AddMaterial(XDefine::ItemID_Paper, 5);
    } else {
        eng::Random random(eng::Random::CryptoSeed());
        // The tutorial value of -1 lies below every probability from 0 up, so a known recipe
        // succeeds there. Otherwise a probability of 0.3 succeeds for a draw of 0.29 and fails for
        // 0.3.
        double d = tutorial ? -1.0 : random.NextDouble();
        if (d < recipe->Probability()) {
            if (!ud->HasTeacbook(recipe->Teacbook())) {
                *msg = XTeacbookMergeMSG{recipe->Teacbook(), 0, 0, -1};
                XTeacbookMgr::AddTeacbook(recipe->Teacbook());
            } else {
                // A textbook already owned becomes five fragments chosen by its level; a missing
                // configuration counts as level 0.
                const XTeacbookVo* book = XTeacbookVoCfgMgr::SP()->GetConfig(recipe->Teacbook());
                int32_t fragment = XCalculationFormula::TeacbookLevelToMaterial(book ? book->Level() : 0);
                *msg = XTeacbookMergeMSG{-1, 2, 5, fragment};
                XMaterialMgr::AddMaterial(fragment, 5);
            }
        } else {
            // A failed draw gives back one of the recipe's two materials with even chances; the
            // other stays spent.
            returned = random.NextDouble() < 0.5 ? recipe->Material1() : recipe->Material2();
            *msg = XTeacbookMergeMSG{-1, 1, 1, returned};
        }
    }
    if (teacher) {
        int64_t rest = XCalculationFormula::TeacherRestTime(teacher->StarLevel());
        // Six stars and more leave no rest; the clock only ends positive rests, so none starts.
        teacher->SetDevType(static_cast<int32_t>(rest > 0 ? XTeacherRDType::Cooling : XTeacherRDType::Idle));
        // Duration and start are stored together, and both are zero when the teacher goes straight
        // back to Idle.
        teacher->SetDevTime(rest > 0 ? rest : 0);
        teacher->SetDevTiming(rest > 0 ? XUserDataHooks::Now() : 0);
    }
    if (returned >= 0) XMaterialMgr::AddMaterial(returned, 1);
    // Removing the record keeps the same result from being taken twice and opens the desk for new
    // research.
    ud->DelBookRD(desk);
    XEventManager::SendEvent(XEvent::CB_TeacherCoolTime, VLArgs());
    XEventManager::SendEvent(XEvent::CB_BookRDComplete, VLArgs::Of(desk, XBookRDType::None));
    XEventManager::SendEvent(XEvent::CB_TeacbookMergeResult, VLArgs::Of(msg));
    ud->SaveData();
}
