// Depth in the real room, read from the renderer's drawing order (not pixels): a seated monster is
// drawn after its chair and before the desk in front of it, the book after the desk; a walker is
// drawn behind a desk when it stands farther back and in front when nearer; the research badge
// over an office desk is drawn after the teacher sitting there and says what the research does.
#include "game/room/monster/MonsterFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "framework/utility/VLUtility.h"
#include "game/room/furniture/XBookRDBehaviour.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XOfficeDesk.h"
#include "game/room/furniture/XTeacher.h"
#include "game/room/furniture/XTeacherBehaviour.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/scene/XRoomScene.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"

namespace {

class XRoomDepthTest : public MonsterFixture {
protected:
    // The drawing order with the camera over the given half.
    std::vector<eng::WorldRenderer*> DrawList(float cameraX) {
        eng::Camera* cam = eng::Camera::Main();
        EXPECT_NE(cam, nullptr);
        std::vector<eng::WorldRenderer*> list;
        if (!cam) return list;
        cam->GetTransform()->SetPosition({cameraX, 0.0f, cam->GetTransform()->GetPosition().z});
        eng::RenderSystem::CollectDrawList(*cam, list);
        return list;
    }
    static int IndexOf(const std::vector<eng::WorldRenderer*>& list, const eng::WorldRenderer* r) {
        auto it = std::find(list.begin(), list.end(), r);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    static bool Under(const eng::Transform* t, const eng::Transform* root) {
        for (; t; t = t->GetParent())
            if (t == root) return true;
        return false;
    }
    // The desk's renderers that cover a world point, in drawing order.
    static std::vector<int> Covering(const std::vector<eng::WorldRenderer*>& list, eng::GameObject* desk, eng::Vec2 p) {
        std::vector<int> out;
        for (size_t i = 0; i < list.size(); ++i) {
            eng::WorldRenderer* r = list[i];
            if (r->GetSortingLayerName() != "Room" || !Under(r->GetTransform(), desk->GetTransform())) continue;
            const eng::Rect b = r->Bounds();
            if (p.x >= b.x && p.x <= b.XMax() && p.y >= b.y && p.y <= b.YMax()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
};

TEST_F(XRoomDepthTest, ASeatedMonsterSitsBetweenItsChairAndItsDeskAndWalkersPassInFrontAndBehind) {
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    ASSERT_NE(m, nullptr);
    XClassroomDesk* desk = GM()->GetClassroomDesk(DESK);
    ASSERT_NE(desk, nullptr);
    eng::GameObject* deskGo = desk->GameObject();
    eng::SpriteRenderer* body = m->MonsterBehaviour()->Renderer();
    ASSERT_NE(body, nullptr);
    Frames(1);
    auto list = DrawList(0.0f);
    const int monster = IndexOf(list, body);
    ASSERT_GE(monster, 0);
    const eng::Rect mb = body->Bounds();
    // Upper body: only the chair back is there, drawn first. Lower body: the desk's front.
    const auto upper = Covering(list, deskGo, {mb.x + mb.width / 2, mb.y + mb.height * 0.8f});
    const auto lower = Covering(list, deskGo, {mb.x + mb.width / 2, mb.y + mb.height * 0.12f});
    ASSERT_FALSE(upper.empty()) << "no chair behind the monster";
    ASSERT_FALSE(lower.empty()) << "no desk in front of the monster";
    EXPECT_LT(upper.front(), monster) << "the chair is drawn before the monster";
    EXPECT_GT(lower.back(), monster) << "the desk is drawn over the monster's lower half";
    // The book lies on the desk: drawn after the desk's front.
    eng::Transform* bookTf = deskGo->GetTransform()->FindChild("book");
    ASSERT_NE(bookTf, nullptr);
    auto* book = bookTf->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(bookTf->GetGameObject()->IsActiveSelf()) << "a seated monster's book is out";
    EXPECT_GT(IndexOf(list, book), lower.back());

    // The same monster walking: farther back than the desk it passes behind it, nearer in front.
    struct Case {
        const char* where;
        float dy;
        bool inFront;
    };
    const Case cases[] = {{"a row behind", 0.9f, false}, {"a row nearer", -0.9f, true}};
    for (const Case& c : cases) {
        m->MonsterBehaviour()->GetTransform()->SetPosition(desk->Position() + eng::Vec3{0.0f, c.dy, 0.0f});
        list = DrawList(0.0f);
        const int walker = IndexOf(list, body);
        ASSERT_GE(walker, 0) << c.where;
        int front = -1;
        for (int i : Covering(list, deskGo, {desk->Position().x, desk->Position().y - 0.3f}))
            front = std::max(front, i);
        ASSERT_GE(front, 0);
        EXPECT_EQ(walker > front, c.inFront) << c.where;
    }
}

TEST_F(XRoomDepthTest, TheResearchBadgeIsDrawnAboveTheWorkingTeacherAndSaysRunningOrDone) {
    auto rd = std::make_shared<XBookRDPo>();
    rd->SetRDItems({20001, 9003, 9007});
    rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
    rd->SetRDTime(XUserDataHooks::Now() - 60); // a minute in
    XMainDataMgr::MainUD()->AddBookRD(20101, rd);
    Send(XEvent::CB_TeacherSitDesk, VLArgs::Of(20001, 20101, XBookRDType::Dev));
    XTeacher* teacher = GM()->GetTeacher(20101);
    ASSERT_NE(teacher, nullptr);
    auto* desk = dynamic_cast<XOfficeDesk*>(GM()->GetFurniture(20101));
    ASSERT_NE(desk, nullptr);
    XBookRDBehaviour* display = desk->BookRDBehaviour();
    ASSERT_NE(display, nullptr);
    Frames(2);

    eng::Transform* bodyTf = teacher->GameObject()->GetTransform()->FindChild("Body");
    ASSERT_NE(bodyTf, nullptr);
    auto* teacherBody = bodyTf->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    auto* badge = display->GetTransform()->FindChild("badge")->GetGameObject()->GetComponent<eng::SpriteRenderer>();
    auto* dev = display->Dev()->GetComponent<eng::SpriteRenderer>();
    auto list = DrawList(XRoomScene::OFFICE_X);
    const int t = IndexOf(list, teacherBody);
    ASSERT_GE(t, 0);
    EXPECT_GT(IndexOf(list, badge), t) << "the badge is drawn over the teacher";
    EXPECT_GT(IndexOf(list, dev), IndexOf(list, badge)) << "the experiment sits on the badge";
    // Above the head, not under it.
    EXPECT_GT(badge->Bounds().y, teacherBody->Bounds().y + teacherBody->Bounds().height * 0.8f);
    EXPECT_TRUE(teacher->TeacherBehaviour()->IsWorking());
    // Running: the time left, counting down with the clock.
    EXPECT_EQ(display->BadgeText(), VLUtility::TimeToString(XDefine::BookRDTime - 60, true));

    // Finished: a clear done badge, still over the teacher; the teacher stops working.
    Send(XEvent::CB_BookRDComplete, VLArgs::Of(20101, XBookRDType::End));
    Frames(30);
    EXPECT_EQ(display->BadgeText(), XBookRDBehaviour::DONE_TEXT);
    EXPECT_NE(badge->GetColor(), eng::Color::Hex(0x4A3222, 0.88f)) << "done does not look like running";
    list = DrawList(XRoomScene::OFFICE_X);
    EXPECT_GT(IndexOf(list, badge), IndexOf(list, teacherBody));
    EXPECT_FALSE(teacher->TeacherBehaviour()->IsWorking());
}

} // namespace
