/*
 * Builds the work panel's node tree in code and supplies the methods that fill its rows, reward
 * slots, teacher boxes and seal. RegisterTemplate makes Build available under the template name;
 * Build creates the widgets and stores pointers to them in the components. Row and teacher box
 * clicks are only passed on to onClickAction, so the choice of what happens stays with the code
 * that sets it. Rows and seal follow one task state number: 0 shows the full duration, 1 counts
 * down, and above 1 the task counts as over.
 */
#include "game/ui/work/XWorkPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XWorkTaskVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/XTaskPo.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
// Width left for content once the padding is taken off both sides of the panel.
constexpr float BODY_W = XUIStylePanel::PANEL_W - 2 * XUIStylePanel::PAD;
// Task levels from plain to rare.
constexpr Color LEVEL_COLORS[] = {Color::Hex(0x4A3222), Color::Hex(0x3E8E41), Color::Hex(0x3D8BD9),
                                  Color::Hex(0x8E44AD), Color::Hex(0xE8793A)};
} // namespace

// --- rows ---

XWorkTaskItem* XWorkTaskItem::Build(GameObject* parent) {
    auto cell = XUIStylePanel::ListCell(parent, "XWorkTaskItem", {BODY_W, HEIGHT}, 0);
    auto* item = cell.go->AddComponent<XWorkTaskItem>();
    item->m_Cell = cell;
    // The stock icon and name of the cell are hidden because the row puts its own label, time and
    // tag there.
    cell.icon->GetGameObject()->SetActive(false);
    cell.name->GetGameObject()->SetActive(false);
    auto* name = XUIStyle::Node(cell.go, "TaskName", {0, 0.5f}, {BODY_W - 240, 40}, {20, 0});
    item->m_TaskName = XUIStyle::AddLabel(name, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    item->m_TaskTime = XUIStylePanel::Countdown(cell.go, "TaskTime", {1, 0.5f}, {150, 40}, {-60, 0}, 24);
    item->m_Tag = XUIStyle::AddIcon(cell.go, "✅", 40, {1, 0.5f}, {-12, 0});
    // The listener holds a checked reference, so a click that arrives after the row is gone does
    // nothing. onClickAction is read at click time and may be set after Build.
    eng::Ref<XWorkTaskItem> self(item);
    cell.button->AddListener([self] {
        if (self && self->onClickAction) self->onClickAction(self.Get());
    });
    return item;
}

void XWorkTaskItem::SetData(std::shared_ptr<XWorkTaskItemVo> vo) {
    // Stored before anything else, since Refresh at the end reads the state from this record.
    m_Vo = std::move(vo);
    if (m_Vo && m_Vo->WorkTaskVo) {
        m_TaskName->SetText(m_Vo->WorkTaskVo->Name());
        const int level = m_Vo->WorkTaskVo->Level();
        const int n = static_cast<int>(std::size(LEVEL_COLORS));
        // The level is clamped to the five colours: -1 takes entry 0, 3 takes entry 3 and 7 takes
        // entry 4.
        m_TaskName->Style().color = LEVEL_COLORS[level < 0 ? 0 : (level >= n ? n - 1 : level)];
    }
    Refresh();
}

void XWorkTaskItem::Refresh() {
    if (!m_Vo || !m_Vo->TaskWorkPo) return;
    // State 1 matches neither branch: the time string stays as it is until UpdateTime computes the
    // remainder.
    const int32_t state = m_Vo->TaskWorkPo->TaskState();
    if (state == 0) {
        m_CurTaskTime = VLUtility::TimeToString(m_Vo->WorkTaskVo ? m_Vo->WorkTaskVo->Time() : 0, true);
    } else if (state > 1) {
        m_CurTaskTime = VLUtility::TimeToString(0, true);
    }
    m_TaskTime->SetText(m_CurTaskTime);
    UpdateTag();
}

void XWorkTaskItem::UpdateTime(int64_t now) {
    if (!m_Vo || !m_Vo->TaskWorkPo || m_Vo->TaskWorkPo->TaskState() != 1 || !m_Vo->WorkTaskVo) return;
    // Start plus duration minus now, all in the same unit: a start of 1000 and a duration of 600
    // at now 1450 leave 150. Past the end the result is negative and is passed on unchanged.
    const int64_t remaining = m_Vo->TaskWorkPo->TaskTime() + m_Vo->WorkTaskVo->Time() - now;
    m_CurTaskTime = VLUtility::TimeToString(remaining, true);
    XUIStylePanel::SetCountdown(m_TaskTime, remaining, true);
}

// The tag shows for every state above 1; a row without a record or task state has it off.
void XWorkTaskItem::UpdateTag() { m_Tag->SetEnabled(m_Vo && m_Vo->TaskWorkPo && m_Vo->TaskWorkPo->TaskState() > 1); }

// --- detail parts ---

void XWorkNormalTeacherSelectBox::ChangeTeacher(int32_t id, const std::string& iconName) {
    // The id is stored even when no atlas manager exists, so the choice does not depend on the
    // picture.
    m_TeacherID = id;
    if (XAtlasManager::Exists()) XAtlasManager::SP()->SetImage(m_Img, XAtlasDefine::TeacherIconAtlasID, iconName);
}

void XWorkNormalTeacherSelectBox::ClearBox() {
    // -1 marks the box as empty, the same value a new box starts with.
    m_TeacherID = -1;
    if (m_Img) {
        m_Img->overrideSprite = nullptr;
        m_Img->SetEnabled(false);
    }
}

void XWorkRewardItem::SetData(const std::string& iconName, int64_t num) {
    // Without an atlas manager the icon is left alone, but the amount is still written.
    if (XAtlasManager::Exists()) XAtlasManager::SP()->SetImage(m_Img, XAtlasDefine::MaterialAtlasID, iconName);
    if (m_Num) m_Num->SetText("x" + VLUtility::MoneyToString(num));
}

eng::Vec2 XWorkNormalTaskContent::GetRewardItemPosition(int index) const {
    // An index outside the slots gives a default Vec2 instead of an error.
    if (index < 0 || index >= WorkRewardItemsLength()) return {};
    return eng::UITree::ScreenPoint(m_RewardItems[static_cast<size_t>(index)]->GetGameObject());
}

void XWorkNormalTaskContent::UpdateRewardItems(const std::vector<XWorkNormalRewardItemVo>& list) {
    for (size_t i = 0; i < m_RewardItems.size(); ++i) {
        // Slots without an active entry are hidden, and entries beyond the last slot are ignored:
        // with four slots, two active entries hide slots 2 and 3, while a list of six shows at
        // most its first four.
        const bool active = i < list.size() && list[i].IsActive;
        m_RewardItems[i]->GetGameObject()->SetActive(active);
        if (active) m_RewardItems[i]->SetData(list[i].IconUrl, list[i].Num);
    }
}

void XWorkNormalTaskContent::UpdateSeal(int32_t state) {
    m_TaskSeal->SetEnabled(state > 1);
    // State 2 takes sprite 0 and every higher state sprite 1, so the order in which Build fills
    // the sprites matters.
    if (state > 1 && m_TaskSealSprites.size() >= 2) m_TaskSeal->sprite = m_TaskSealSprites[state == 2 ? 0 : 1];
}

// --- panel ---

void XWorkPanel::RegisterTemplate() {
    // The check makes repeated calls harmless: a template already registered is kept.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XWorkPanel::Build);
}

GameObject* XWorkPanel::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XWorkPanel");
    auto* view = root->AddComponent<XWorkPanel>();
    eng::Ref<XWorkPanel> self(view);
    view->m_Frame = XUIStylePanel::PanelFrame(root, TITLE, HEIGHT, [self] {
        if (self) self->CloseView();
    });
    GameObject* body = view->m_Frame.body;
    view->m_Tabs = XUIStylePanel::PillTabs(body, {"日常外派"}, {0, 1}, {0, 0}, 200);
    // The tab bar is reached as the parent of the first tab, so PillTabs has to return at least
    // one.
    eng::EnsureRect(view->m_Tabs[0]->GetGameObject()->GetTransform()->GetParent()->GetGameObject())->pivot = {0, 1};

    // Panel height less the top strip (4, title and padding) and the padding at the bottom.
    const float bodyH = HEIGHT - (4 + XUIStylePanel::TITLE_H + XUIStylePanel::PAD) - XUIStylePanel::PAD;
    auto* boxGo = XUIStyle::Node(body, "NormalBox", {0.5f, 0}, {BODY_W, bodyH});
    eng::EnsureRect(boxGo)->pivot = {0.5f, 0};
    auto* box = boxGo->AddComponent<XWorkNormalBox>();
    auto* count = XUIStyle::Node(boxGo, "TaskCountText", {1, 1}, {220, 56}, {0, 0});
    box->m_TaskCountText = XUIStyle::AddLabel(count, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleRight, true);

    // Rows: three visible, the rest scroll.
    box->m_TaskScrollView = XUIStylePanel::ScrollList(boxGo, "TaskScrollView", {0.5f, 1},
                                                      {BODY_W, 3 * XWorkTaskItem::HEIGHT + 2 * 10}, {0, -68});

    // Detail of the chosen row.
    auto* detailGo = XUIStyle::Node(boxGo, "TaskContent", {0.5f, 1}, {BODY_W, 340}, {0, -68 - 248 - 12});
    // The detail node starts at -328: 68 above the list, 248 for three rows of 76 with two gaps of
    // 10, then 12 of spacing. The 248 is written out, so a new row height must be carried into it
    // by hand.
    auto* content = detailGo->AddComponent<XWorkNormalTaskContent>();
    box->m_TaskContent = content;
    XUIStyle::AddImage(detailGo, XUIStyle::PillSprite())->raycastTarget = false;
    auto* name = XUIStyle::Node(detailGo, "TaskName", {0, 1}, {BODY_W - 200, 44}, {16, -10});
    content->m_TaskName = XUIStyle::AddLabel(name, "", 30, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    content->m_TaskTimeTxt = XUIStylePanel::Countdown(detailGo, "TaskTimeTxt", {1, 1}, {160, 44}, {-16, -10}, 26);
    auto* dis = XUIStyle::Node(detailGo, "TaskDisTxt", {0, 1}, {BODY_W - 32, 46}, {16, -54});
    content->m_TaskDisTxt = XUIStyle::AddLabel(dis, "", 22, Color::Hex(0x7A5A40), eng::TextAnchor::UpperLeft);

    XUIStylePanel::SectionTitle(detailGo, "奖励", {0, 1}, {80, 36}, {16, -116});
    // Slots of 64 at a step of 76 leave 12 between them: x is 100, 176, 252 and 328.
    for (int i = 0; i < 4; ++i) {
        auto* slot = XUIStyle::Node(detailGo, "Reward" + std::to_string(i), {0, 1}, {64, 64}, {100 + i * 76.0f, -104});
        auto* reward = slot->AddComponent<XWorkRewardItem>();
        XUIStyle::AddImage(slot, XUIStyle::CircleSprite(XUIStyle::GOLD), eng::ImageType::Simple)->raycastTarget = false;
        reward->m_Img = XUIStyle::AddIcon(slot, "❓", 48);
        auto* num = XUIStyle::Node(slot, "Num", {0.5f, 0}, {70, 22}, {0, -16});
        reward->m_Num = XUIStyle::AddLabel(num, "", 18, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
        content->m_RewardItems.push_back(reward);
    }
    auto* income = XUIStyle::Node(detailGo, "TaskIncomeTxt", {0, 1}, {BODY_W / 2 - 16, 32}, {16, -190});
    content->m_TaskIncomeTxt = XUIStyle::AddLabel(income, "", 22, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    auto* prob = XUIStyle::Node(detailGo, "TaskProbabilityTxt", {0, 1}, {BODY_W / 2 - 16, 32}, {BODY_W / 2, -190});
    content->m_TaskProbabilityTxt = XUIStyle::AddLabel(prob, "", 22, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);

    // The boxes stand at x 16, 124 and 232, each 96 wide with 12 between.
    for (int i = 0; i < 3; ++i) {
        auto* go = XUIStyle::Node(detailGo, "TeacherBox" + std::to_string(i), {0, 0}, {96, 96}, {16 + i * 108.0f, 12});
        auto* tbox = go->AddComponent<XWorkNormalTeacherSelectBox>();
        auto* face = XUIStyle::AddImage(go, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple);
        tbox->m_Button = go->AddComponent<eng::Button>();
        tbox->m_Button->targetGraphic = face;
        XUIStyle::AddIcon(go, "➕", 36)->color = Color(1, 1, 1, 0.35f);
        tbox->m_Img = XUIStyle::AddIcon(go, "❓", 80);
        // The portrait starts disabled, so an empty box shows just the faint plus.
        tbox->m_Img->SetEnabled(false);
        eng::Ref<XWorkNormalTeacherSelectBox> ref(tbox);
        tbox->m_Button->AddListener([ref] {
            if (ref && ref->onClickAction) ref->onClickAction(ref.Get());
        });
        content->m_TeacherBoxs.push_back(tbox);
    }
    content->m_TaskSeal = XUIStyle::AddIcon(detailGo, "✅", 90, {1, 1}, {-30, -64});
    // Index 0 is the seal for state 2, index 1 the one for higher states, as UpdateSeal expects.
    content->m_TaskSealSprites = {XUIStyle::EmojiSprite("✅", 90), XUIStyle::EmojiSprite("❌", 90)};
    content->m_TaskSeal->SetEnabled(false);
    // The three buttons share one corner, size and offset, so the code driving the panel must show
    // one at a time.
    content->m_StartBtn = XUIStylePanel::Action(detailGo, "StartBtn", "开始外派", XUIStylePanel::Kind::Primary, {1, 0},
                                                {180, 76}, {-16, 20});
    content->m_SpeedUpBtn = XUIStylePanel::Action(detailGo, "SpeedUpBtn", "加速完成", XUIStylePanel::Kind::Video,
                                                  {1, 0}, {180, 76}, {-16, 20});
    content->m_ReceiveBtn = XUIStylePanel::Action(detailGo, "ReceiveBtn", "领取奖励", XUIStylePanel::Kind::Primary,
                                                  {1, 0}, {180, 76}, {-16, 20});

    XUIStylePanel::SectionTitle(boxGo, "老师", {0, 0}, {200, 36}, {0, 196});
    // The list is 184 high from the bottom edge, which leaves 12 below the section title at 196.
    box->m_TaskTeacherScrollView =
        XUIStylePanel::HorizontalList(boxGo, "TaskTeacherScrollView", {0.5f, 0}, {BODY_W, 184}, {0, 0});
    eng::EnsureRect(box->m_TaskTeacherScrollView.scroll->GetGameObject())->pivot = {0.5f, 0};

    // One box for the one tab; a further tab needs its box added here too.
    view->m_Boxs = {boxGo};
    return root;
}

void XWorkPanel::Show() {
    VLUIBaseView::Show();
    // Without a frame panel only the base Show takes effect.
    if (m_Frame.panel) XUIStyle::Pop(m_Frame.panel);
}
