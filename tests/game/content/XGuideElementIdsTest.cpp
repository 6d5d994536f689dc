// The tutorial's contract with the screens, checked on the screens themselves: every row of the
// shipped guide table that points at an element finds an XGuideElement with its id on the screen
// its row names, built headless through the screen's own controller with a new player's data (and
// the tutorial's teacher, whom the research screen's teacher list shows by then). This replaces a
// hand-kept list of ids: the screens are the only record of which elements they carry.
#include "game/guide/GuideFixture.h"

#include <map>
#include <set>

#include "engine/ui/Button.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/bookrd/XBookRDPanel.h"
#include "game/ui/widget/XGuideElement.h"
#include "game/userdata/XMainDataMgr.h"

namespace {

// Steps whose row names an element of its screen.
const std::set<std::string> ELEMENT_STEPS = {"XGuideMask", "XGuideMaskB", "XGuideMaskPenetrate", "XCardStepA",
                                             "XCardStepC", "XCardStepD",  "XBookStepA",          "XBookStepB",
                                             "XBookStepC", "XBookStepD"};

class XGuideElementIdsTest : public GuideFixture {
protected:
    // The guide ids on a screen, built (and shown where its lists fill on showing) headless.
    std::set<int32_t> ElementsOf(int32_t uiid) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UICreate, VLArgs::Of(uiid));
        Frames(2);
        std::set<int32_t> ids = Collect(uiid);
        // Lists fill when the screen shows; the research screen is shown for the tutorial's desk.
        if (uiid == XUIDefine::BookRDPanel) {
            Show(uiid, 20101);
        } else {
            Show(uiid);
        }
        Frames(3);
        for (int32_t id : Collect(uiid)) ids.insert(id);
        // The research screen lists materials once a teacher is picked, as in the tutorial.
        if (eng::GameObject* teacher = Element(uiid, XBookRDPanel::GUIDE_TEACHER_CELL)) {
            TapAt(teacher->GetComponent<eng::Button>());
            for (int32_t id : Collect(uiid)) ids.insert(id);
        }
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(uiid));
        Frames(1);
        return ids;
    }
    static void Show(int32_t id, int32_t arg) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(id, arg));
    }
    using GuideFixture::Show;
    static eng::GameObject* Element(int32_t uiid, int32_t id) {
        VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(uiid);
        if (!ctrl || !ctrl->View()) return nullptr;
        for (XGuideElement* e : ctrl->View()->GetGameObject()->GetComponentsInChildren<XGuideElement>())
            if (e->UIGuideID() == id) return e->GetGameObject();
        return nullptr;
    }
    static std::set<int32_t> Collect(int32_t uiid) {
        std::set<int32_t> ids;
        VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(uiid);
        if (!ctrl || !ctrl->View()) return ids;
        // Hidden ones count too: the card-draw buttons show only once the cards are dealt.
        for (XGuideElement* e : ctrl->View()->GetGameObject()->GetComponentsInChildren<XGuideElement>(true))
            ids.insert(e->UIGuideID());
        return ids;
    }
};

TEST_F(XGuideElementIdsTest, EveryElementTheShippedTableNamesIsOnTheScreenItsRowNames) {
    XUIDefine::Init();
    XMainDataMgr::SP()->UnLockTeacher(20009);
    std::map<int32_t, std::set<int32_t>> wanted;
    for (const auto& [group, rows] : XGuideVoCfgMgr::SP()->ItemTable())
        for (const auto& [id, vo] : rows)
            if (ELEMENT_STEPS.count(vo->StepID())) wanted[vo->UIID()].insert(vo->UiGuideID());
    ASSERT_FALSE(wanted.empty());
    for (const auto& [uiid, ids] : wanted) {
        const std::set<int32_t> found = ElementsOf(uiid);
        for (int32_t id : ids) EXPECT_TRUE(found.count(id)) << "screen " << uiid << " has no guide element " << id;
        // And the check can fail: an id no screen carries is not found.
        EXPECT_FALSE(found.count(999)) << "screen " << uiid;
    }
}

} // namespace
