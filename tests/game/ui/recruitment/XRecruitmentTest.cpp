// Recruitment and the card draw on the real rules, driven by taps: the draw buttons follow the
// certificate count, a five-card draw deals five face-down cards one per dealing cycle and then
// offers redraw and confirm, confirmation turns the cards over one after another, the touch layer
// closes the screen; the redraw video, and a confirmation that arrives while the screen is closed.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/widget/VLEventTriggerListener.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/ui/TeacherScreensFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/recruitment/XRecruitmentCard.h"
#include "game/ui/recruitment/XRecruitmentDrawCardCtrl.h"
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"

namespace {

class XRecruitmentTest : public TeacherScreensFixture {
protected:
    void SetUp() override {
        TeacherScreensFixture::SetUp();
        panel = Register<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel);
        draw = Register<XRecruitmentDrawCardCtrl>(XUIDefine::RecruitmentDrawCard);
    }
    void TearDown() override {
        XRecruitmentDrawCardCtrl::SetVideoRequest({});
        TeacherScreensFixture::TearDown();
    }
    XRecruitmentPanel* OpenPanel() {
        Show(XUIDefine::RecruitmentPanel);
        Frames(2);
        return panel->GetView();
    }
    static bool Active(const eng::Component* c) { return c && c->GetGameObject()->IsActiveInHierarchy(); }
    std::vector<XRecruitmentCard*> Cards() const {
        std::vector<XRecruitmentCard*> out;
        for (const auto& c : draw->Cards())
            if (c) out.push_back(c.Get());
        return out;
    }
    // Runs until the choice shows, recording how many cards were on screen at every frame.
    std::vector<size_t> DealUntilChoice() {
        std::vector<size_t> counts;
        RunUntil(
            [&] {
                counts.push_back(Cards().size());
                return Active(draw->GetView()->ConfirmBtn());
            },
            10);
        return counts;
    }
    // Runs until the touch layer is active, recording the frame at which each card turned face up
    // (cards dealt meanwhile included).
    std::vector<int> RevealOrder() {
        std::vector<int> turnedAtFrame;
        int frame = 0;
        RunUntil(
            [&] {
                auto cards = Cards();
                if (turnedAtFrame.size() < cards.size()) turnedAtFrame.resize(cards.size(), -1);
                for (size_t i = 0; i < cards.size(); ++i)
                    if (turnedAtFrame[i] < 0 && cards[i]->IsFaceUp()) turnedAtFrame[i] = frame;
                ++frame;
                return Active(draw->GetView()->TouchLayer());
            },
            15);
        return turnedAtFrame;
    }

    XRecruitmentPanelCtrl* panel = nullptr;
    XRecruitmentDrawCardCtrl* draw = nullptr;
};

TEST_F(XRecruitmentTest, DrawButtonsFollowTheCertificateCount) {
    SetCertificates(0);
    XRecruitmentPanel* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    struct Case {
        int32_t certificates;
        bool single, five;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{4, true, false}, Case{5, true, true},
                   Case{12, true, true}, Case{3, true, false}}) {
        // Each change arrives as CB_Certificate while the panel is open.
        SetCertificates(c.certificates);
        EXPECT_EQ(view->SingleBtn()->interactable, c.single) << c.certificates;
        EXPECT_EQ(view->FiveBtn()->interactable, c.five) << c.certificates;
        EXPECT_EQ(view->CountTxt()->GetText(), "证书: " + std::to_string(c.certificates));
    }

    // Not enough: a tap on the disabled five-card button sends nothing and keeps the panel.
    TapAt(view->FiveBtn());
    EXPECT_TRUE(Sent(XEvent::UD_TeacherLottery).empty());
    EXPECT_TRUE(panel->IsShow());

    // The certificate button asks for the certificate shop.
    TapAt(view->CertificateBtn());
    EXPECT_NE(std::find(m_Shows.begin(), m_Shows.end(), XUIDefine::CertificatePanel), m_Shows.end());

    // Hidden, the panel no longer follows the count; shown again it reads it afresh.
    TapAt(view->CloseBtn());
    EXPECT_FALSE(panel->IsShow());
    SetCertificates(9);
    EXPECT_FALSE(view->FiveBtn()->interactable);
    OpenPanel();
    EXPECT_TRUE(view->FiveBtn()->interactable);
}

TEST_F(XRecruitmentTest, FiveCardDrawDealsChoosesAndTurnsOverInOrder) {
    SetCertificates(6);
    const size_t teachersBefore = Main().Teachers().size();
    XRecruitmentPanel* view = OpenPanel();
    TapAt(view->FiveBtn());

    auto sent = Sent(XEvent::UD_TeacherLottery);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->GetInt(0), 5);
    EXPECT_FALSE(sent[0]->GetBool(1));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 1);
    EXPECT_FALSE(panel->IsShow()); // the panel closes as the draw starts
    ASSERT_TRUE(draw->IsShow());   // the lottery's answer opened the draw screen
    XRecruitmentDrawCard* dv = draw->GetView();
    ASSERT_NE(dv, nullptr);
    EXPECT_FALSE(Active(dv->ConfirmBtn()));
    EXPECT_FALSE(Active(dv->RepeatBtn()));

    // One card per dealing cycle: the count on screen never jumps by more than one.
    std::vector<size_t> counts = DealUntilChoice();
    ASSERT_EQ(Cards().size(), 5u);
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i], counts[i - 1] + 1) << "frame " << i;
    std::set<size_t> distinct(counts.begin(), counts.end());
    EXPECT_EQ(distinct, (std::set<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Active(dv->RepeatBtn()));
    EXPECT_TRUE(draw->IsMulit());

    // The cards lie at the five places, face down: a black silhouette of the teacher and "????".
    Frames(30);
    auto cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* rect = cards[i]->GetGameObject()->GetComponent<eng::RectTransform>();
        EXPECT_EQ(rect->anchoredPosition.x, dv->MultiRTF()[i]->anchoredPosition.x) << i;
        EXPECT_EQ(rect->anchoredPosition.y, dv->MultiRTF()[i]->anchoredPosition.y) << i;
        EXPECT_FALSE(cards[i]->IsFaceUp());
        EXPECT_EQ(cards[i]->Txt()->GetText(), XRecruitmentCard::HIDDEN_TEXT);
        EXPECT_EQ(cards[i]->Img()->color, eng::Color::Black());
        EXPECT_NE(cards[i]->Img()->ActiveSprite(), nullptr);
        const XTeacherVo* teacher = cards[i]->Vo()->teacherVo();
        ASSERT_NE(teacher, nullptr);
        const int look = teacher->Level() == 1 ? 1 : teacher->Level() == 2 ? 2 : 0;
        EXPECT_EQ(cards[i]->CardBg()->sprite, cards[i]->CardBgs()[static_cast<size_t>(look)]);
    }
    EXPECT_TRUE(Main().Lottery().size() == 5u); // pending until confirmed

    TapAt(dv->ConfirmBtn());
    ASSERT_EQ(Sent(XEvent::UD_TeacherLotteryConfirm).size(), 1u);
    EXPECT_TRUE(Main().Lottery().empty());
    EXPECT_GT(Main().Teachers().size(), teachersBefore);
    EXPECT_FALSE(Active(dv->ConfirmBtn()));

    // One after another, each after the previous effect: strictly later frames, in dealing order.
    std::vector<int> turned = RevealOrder();
    ASSERT_EQ(turned.size(), 5u);
    for (size_t i = 0; i < turned.size(); ++i) EXPECT_GE(turned[i], 0) << "card " << i << " never turned";
    for (size_t i = 1; i < turned.size(); ++i) EXPECT_GT(turned[i], turned[i - 1]) << "card " << i;
    for (XRecruitmentCard* c : Cards()) {
        EXPECT_NE(c->Txt()->GetText(), XRecruitmentCard::HIDDEN_TEXT);
        EXPECT_TRUE(draw->IsConfirm());
    }
    EXPECT_TRUE(Active(dv->TouchLayer()));

    // A tap anywhere closes the screen and its cards go.
    TapAt(dv->TouchLayer());
    EXPECT_FALSE(draw->IsShow());
    Frames(1);
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(draw->CardVos().empty());
}

TEST_F(XRecruitmentTest, RedrawAfterTheVideoDealsTheSameNumberAgainAndAppliesIt) {
    std::vector<std::string> asked;
    bool watch = false;
    XRecruitmentDrawCardCtrl::SetVideoRequest([&](const std::string& name, std::function<void(bool)> done) {
        asked.push_back(name);
        done(watch);
    });
    SetCertificates(5);
    TapAt(OpenPanel()->FiveBtn());
    DealUntilChoice();
    XRecruitmentDrawCard* dv = draw->GetView();
    ASSERT_TRUE(Active(dv->RepeatBtn()));

    // A video not watched to the end leaves the choice as it was.
    TapAt(dv->RepeatBtn());
    EXPECT_EQ(asked, (std::vector<std::string>{"洗脸抽卡"}));
    EXPECT_EQ(Sent(XEvent::UD_TeacherLottery).size(), 1u);
    EXPECT_TRUE(Active(dv->RepeatBtn()));
    EXPECT_EQ(Cards().size(), 5u);

    watch = true;
    TapAt(dv->RepeatBtn());
    auto sent = Sent(XEvent::UD_TeacherLottery);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->GetInt(0), 5);
    EXPECT_TRUE(sent[1]->GetBool(1));
    EXPECT_EQ(XMaterialMgr::CertificateNum(), 0); // the redraw is free
    // The free draw is applied at once: five new cards are dealt and turned over without a choice.
    EXPECT_TRUE(Main().Lottery().empty());
    std::vector<int> turned = RevealOrder();
    ASSERT_EQ(turned.size(), 5u);
    EXPECT_GE(turned[0], 0);
    for (size_t i = 1; i < turned.size(); ++i) EXPECT_GT(turned[i], turned[i - 1]) << "card " << i;
    EXPECT_FALSE(Active(dv->ConfirmBtn()));
    EXPECT_TRUE(Active(dv->TouchLayer()));
    EXPECT_TRUE(Sent(XEvent::UD_TeacherLotteryConfirm).empty());
}

TEST_F(XRecruitmentTest, ConfirmationWhileClosedOpensDealsAndTurnsWithoutChoice) {
    // The tutorial's fixed draw confirms without going through the draw screen's choice.
    SetCertificates(1);
    XEventManager::SendEvent(XEvent::UD_GuideTeacherLotteryConfirm, VLArgs());
    ASSERT_TRUE(draw->IsShow());
    XRecruitmentDrawCard* dv = draw->GetView();
    ASSERT_NE(dv, nullptr);
    bool choiceSeen = false;
    RunUntil(
        [&] {
            choiceSeen = choiceSeen || Active(dv->ConfirmBtn()) || Active(dv->RepeatBtn());
            return Active(dv->TouchLayer());
        },
        10);
    EXPECT_FALSE(choiceSeen);
    ASSERT_EQ(Cards().size(), 1u);
    XRecruitmentCard* card = Cards()[0];
    EXPECT_FALSE(draw->IsMulit());
    EXPECT_EQ(card->GetGameObject()->GetComponent<eng::RectTransform>()->anchoredPosition.x,
              dv->SingleRTF()->anchoredPosition.x);
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_EQ(card->Vo()->type(), XRecruitmentCardEnum::Teacher);
    EXPECT_EQ(card->Img()->color, eng::Color::White());
    EXPECT_EQ(card->Txt()->GetText(), XTeacherVoCfgMgr::SP()->GetConfig(20009)->Name());
}

TEST_F(XRecruitmentTest, CardContentsOfEveryRewardKind) {
    const XTeacherVo* teacher = XTeacherVoCfgMgr::SP()->GetConfig(20009);
    ASSERT_NE(teacher, nullptr);
    struct Case {
        XTeacherLotteryConfirmMSG msg;
        XRecruitmentCardEnum type;
        int32_t id;
        std::string name, icon;
        int64_t num;
    };
    const std::vector<Case> cases = {
        {{20009, 0, 0, 0}, XRecruitmentCardEnum::Teacher, 20009, teacher->Name(), teacher->CardUrl(), 0},
        {{20009, 1, 2, 0}, XRecruitmentCardEnum::Fragment, 20009, teacher->Name() + "碎片(x2)", teacher->CardUrl(), 2},
        {{20009, 2, 3, 9003}, XRecruitmentCardEnum::Material, 9003, "", "I9003", 3},
        {{20009, 3, 500, 0}, XRecruitmentCardEnum::Gold, -1, "金币(x500)", "Element-jb", 500},
        {{20009, 4, 70, 0}, XRecruitmentCardEnum::Prestige, -1, "名气(x70)", "Prestige", 70},
        {{20009, 9, 70, 0}, XRecruitmentCardEnum::Prestige, -1, "名气(x70)", "Prestige", 70},
    };
    for (const Case& c : cases) {
        XRecruitmentCardVo vo = XRecruitmentCardVo::Create(c.msg);
        EXPECT_EQ(vo.type(), c.type) << c.msg.Type;
        EXPECT_EQ(vo.id(), c.id) << c.msg.Type;
        if (!c.name.empty()) {
            EXPECT_EQ(vo.name(), c.name) << c.msg.Type;
        }
        EXPECT_EQ(vo.iconUrl(), c.icon) << c.msg.Type;
        EXPECT_EQ(vo.num(), c.num) << c.msg.Type;
        EXPECT_EQ(vo.teacherVo(), teacher);
    }
    // A material card names the material and its count.
    EXPECT_NE(XRecruitmentCardVo::Create({20009, 2, 3, 9003}).name().find("(x3)"), std::string::npos);
}

} // namespace
