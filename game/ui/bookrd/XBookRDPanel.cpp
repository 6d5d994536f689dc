/*
 * Builds the widgets of the book research screen and redraws them from the entries they are given.
 * An entry and its cell point at each other: SetVo makes the link, the entry's update methods go
 * back through View to redraw, and a cell tap leaves as an event carrying the entry. Whether a box
 * is chosen or filled is read from its images, with no second flag beside them. Build lays the
 * panel out from top to bottom and stores each widget in the view; the listeners of the boxes and
 * action buttons are added by the controller.
 */
#include "game/ui/bookrd/XBookRDPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XTeacherVo.h"
#include "game/event/XEventManager.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/widget/XGuideElement.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XTimeMgr.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
constexpr float BODY_W = XUIStylePanel::PANEL_W - 2 * XUIStylePanel::PAD;
// The list controllers pass 144 to LayoutColumns as a literal, so a new cell width has to be
// changed there as well.
constexpr float CELL_W = 144, CELL_H = 176;
constexpr float BOX = 136;
} // namespace

// --- entries ---

int32_t XBookRDTeacherItemVo::KeyID() const { return TeacherPo ? TeacherPo->TeacherID() : 0; }

// The work task is tested before DevType, so a teacher out on a task reports 2 whatever DevType
// holds. Any DevType other than Idle gives 1. An entry without a record counts as free.
int32_t XBookRDTeacherItemVo::Activity() const {
    if (!TeacherPo) return 0;
    if (TeacherPo->IsWorkTask()) return 2;
    return TeacherPo->DevType() == static_cast<int32_t>(XTeacherRDType::Idle) ? 0 : 1;
}

// The flag is kept even while no cell shows the entry; the next SetVo then draws it.
void XBookRDTeacherItemVo::UpdateSelected(bool value) {
    m_IsSelected = value;
    if (View) View->Refresh();
}

// Recomputes the time left for a cooling teacher that has a cell; other entries keep their last
// value. DevTime 1000 and DevTiming 600 at now 1300 leave 300.
void XBookRDTeacherItemVo::UpdateCoolTime(int64_t now) {
    if (!View || !TeacherPo || TeacherPo->DevType() != static_cast<int32_t>(XTeacherRDType::Cooling)) return;
    CountdownTime = TeacherPo->DevTime() + TeacherPo->DevTiming() - now;
    View->UpdateTime();
}

int32_t XBookRDMaterialVo::KeyID() const { return MaterialVo ? MaterialVo->ID() : 0; }

void XBookRDMaterialVo::UpdateNumTxt() {
    if (View) View->Refresh();
}

// --- cells ---

XBookRDTeacherItem* XBookRDTeacherItem::Build(GameObject* parent) {
    // The teacher cell is built empty and gets its content later through SetVo, so one cell can
    // serve many entries in turn.
    auto cell = XUIStylePanel::ListCell(parent, "XBookRDTeacherItem", {CELL_W, CELL_H}, 88);
    auto* item = cell.go->AddComponent<XBookRDTeacherItem>();
    item->m_Cell = cell;
    XGuideElement::Attach(cell.go, XBookRDPanel::GUIDE_TEACHER_CELL);
    auto* stars = XUIStyle::Node(cell.go, "Stars", {0, 1}, {80, 26}, {8, -6});
    item->m_Stars = XUIStyle::AddLabel(stars, "", 20, XUIStyle::GOLD, eng::TextAnchor::MiddleLeft, true, 1.5f);
    item->m_Tag = XUIStyle::AddIcon(cell.go, "✅", 36, {1, 1}, {-4, -4});
    // The pill around the time label. UpdateTime finds it again as the label's parent, so the
    // label has to stay directly below this node.
    auto* time = XUIStyle::Node(cell.go, "TimeTxt", {0.5f, 1}, {CELL_W - 8, 30}, {0, -40});
    // Without this the pill would catch taps meant for the cell's button below it.
    XUIStyle::AddImage(time, XUIStyle::DarkPillSprite())->raycastTarget = false;
    item->m_TimeTxt = XUIStyle::AddLabel(time, "", 20, Color::White(), eng::TextAnchor::MiddleCenter, true);
    // The listener holds a Ref instead of the plain pointer, so a tap arriving after the cell is
    // destroyed does nothing.
    eng::Ref<XBookRDTeacherItem> self(item);
    cell.button->AddListener([self] {
        if (self) self->Click();
    });
    return item;
}

// Cells are reused, so the old entry is unlinked only if it still points here. Say cells 0 and 1
// show A and B, and a sort swaps them: cell 0 takes B first, then cell 1 lets go of B, whose View
// is already cell 0 and must survive.
void XBookRDTeacherItem::SetVo(std::shared_ptr<XBookRDTeacherItemVo> vo) {
    if (m_Vo && m_Vo->View == this) m_Vo->View = nullptr;
    m_Vo = std::move(vo);
    if (m_Vo) m_Vo->View = this;
    Refresh();
}

// Draws the whole cell from its entry. With no entry, or one without config, the cell keeps its
// last look.
void XBookRDTeacherItem::Refresh() {
    if (!m_Vo || !m_Vo->TeacherVo) return;
    const bool free = m_Vo->Activity() == 0;
    if (XAtlasManager::Exists())
        XAtlasManager::SP()->SetImage(m_Cell.icon, XAtlasDefine::TeacherIconAtlasID, m_Vo->TeacherVo->IconUrl());
    // A busy teacher is drawn dark, as the locked things are.
    m_Cell.icon->color = free ? Color::White() : Color(0.15f, 0.15f, 0.15f, 1);
    m_Cell.name->SetText(m_Vo->TeacherVo->Name());
    std::string stars;
    // One star per level, five at most: level 3 gives three, level 7 gives five, and an entry
    // without a record gives none.
    for (int i = 0; i < (m_Vo->TeacherPo ? m_Vo->TeacherPo->StarLevel() : 0) && i < 5; ++i) stars += "★";
    m_Stars->SetText(stars);
    m_Tag->SetEnabled(m_Vo->IsSelected());
    XUIStylePanel::SetSelected(m_Cell, m_Vo->IsSelected());
    UpdateTime();
}

// Redraws only the time pill, so the countdown tick leaves icon, name and stars alone.
void XBookRDTeacherItem::UpdateTime() {
    if (!m_Vo) return;
    // Switching the label's parent hides the dark pill together with its text.
    auto* box = m_TimeTxt->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
    const int32_t activity = m_Vo->Activity();
    box->SetActive(activity != 0);
    if (activity == 2) {
        m_TimeTxt->SetText(WORKING);
    } else if (activity == 1) {
        // TeacherPo can't be null here: Activity gives 1 only when there is a record.
        const bool cooling = m_Vo->TeacherPo->DevType() == static_cast<int32_t>(XTeacherRDType::Cooling);
        // Shows the value last stored in the entry; it is not computed here, so UpdateCoolTime has
        // to run first for a current time.
        m_TimeTxt->SetText(cooling ? VLUtility::TimeToString(m_Vo->CountdownTime, true) : RESEARCHING);
    }
}

// Only reports the tap. The selection changes when the receiver of the event calls UpdateSelected,
// so a refused tap leaves the cell as it was.
void XBookRDTeacherItem::Click() {
    if (!m_Vo || m_Vo->IsSelected() || m_Vo->Activity() != 0) return;
    XEventManager::SendEvent(XEvent::XBookRDTeacherItem_Click, VLArgs::Of(m_Vo));
}

XBookRDMaterialItem* XBookRDMaterialItem::Build(GameObject* parent) {
    auto cell = XUIStylePanel::ListCell(parent, "XBookRDMaterialItem", {CELL_W, CELL_H}, 88);
    auto* item = cell.go->AddComponent<XBookRDMaterialItem>();
    item->m_Cell = cell;
    // Every cell carries it: the tutorial takes one, then the next.
    XGuideElement::Attach(cell.go, XBookRDPanel::GUIDE_MATERIAL_CELL);
    auto* num = XUIStyle::Node(cell.go, "NumTxt", {1, 1}, {60, 32}, {-6, -6});
    XUIStyle::AddImage(num, XUIStyle::DarkPillSprite())->raycastTarget = false;
    item->m_NumTxt = XUIStyle::AddLabel(num, "0", 22, Color::White(), eng::TextAnchor::MiddleCenter, true);
    // Guarded by a Ref for the same reason as the teacher cell's listener.
    eng::Ref<XBookRDMaterialItem> self(item);
    cell.button->AddListener([self] {
        if (self) self->Click();
    });
    return item;
}

// Same unlinking rule as for the teacher cell: an entry already taken over by another cell keeps
// its new View.
void XBookRDMaterialItem::SetVo(std::shared_ptr<XBookRDMaterialVo> vo) {
    if (m_Vo && m_Vo->View == this) m_Vo->View = nullptr;
    m_Vo = std::move(vo);
    if (m_Vo) m_Vo->View = this;
    Refresh();
}

// An entry at zero is still drawn, grey and with its count in the warning colour. This happens
// when the last unit has been put in a box: the entry stays listed, because the pick may still be
// given back.
void XBookRDMaterialItem::Refresh() {
    if (!m_Vo || !m_Vo->MaterialVo) return;
    m_NumTxt->SetText("x" + std::to_string(m_Vo->Num));
    m_NumTxt->Style().color = m_Vo->Num <= 0 ? XUIStylePanel::WARNING : Color::White();
    m_Cell.name->SetText(m_Vo->MaterialVo->Name());
    if (XAtlasManager::Exists())
        XAtlasManager::SP()->SetImage(m_Cell.icon, XAtlasDefine::MaterialAtlasID, m_Vo->MaterialVo->IconUrl());
    m_Cell.icon->grayscale = m_Vo->Num <= 0;
}

// Num already excludes the units lying in the boxes, so a single unit can't be put into both
// material boxes.
void XBookRDMaterialItem::Click() {
    if (!m_Vo || m_Vo->Num <= 0) return;
    XEventManager::SendEvent(XEvent::XBookRDMaterialItem_Click, VLArgs::Of(m_Vo));
}

// --- boxes and pop-ups ---

bool XTeachingRDSelectBox::IsSelected() const { return m_Select && m_Select->IsEnabled(); }
// The ring's enabled state is the selection itself; IsSelected reads it back.
void XTeachingRDSelectBox::SetSelected(bool value) {
    if (m_Select) m_Select->SetEnabled(value);
}
// An enabled picture is what makes a box count as filled; the search for the next empty box relies
// on it.
bool XTeachingRDSelectBox::HasImg() const { return m_Img && m_Img->IsEnabled(); }

void XTeachingRDSelectBox::ChangeImg(const std::string& iconName, int32_t atlasId) {
    if (!m_Img) return;
    // The placeholder is the opposite of the content picture, so one of the two is visible at any
    // time.
    if (m_Placeholder) m_Placeholder->SetEnabled(iconName.empty());
    if (iconName.empty()) {
        m_Img->SetEnabled(false);
        return;
    }
    // Enabled even when there is no atlas manager to supply the icon, so the box still counts as
    // filled.
    m_Img->SetEnabled(true);
    if (XAtlasManager::Exists()) XAtlasManager::SP()->SetImage(m_Img, atlasId, iconName);
}

XTeacbookMergePop* XTeacbookMergePop::Build(GameObject* parent) {
    // The close action needs the component, which needs the frame: it is handed over after.
    auto self = std::make_shared<eng::Ref<XTeacbookMergePop>>();
    auto f = XUIStylePanel::PopupFrame(parent, "XTeacbookMergePop", "研发成功", 420, [self] {
        if (*self) (*self)->Close();
    });
    auto* pop = f.root->AddComponent<XTeacbookMergePop>();
    *self = pop;
    pop->m_CloseBtn = f.closeBtn;
    XUIStyle::AddIcon(f.body, "✨", 40, {0.5f, 1}, {-90, -10});
    XUIStyle::AddIcon(f.body, "✨", 40, {0.5f, 1}, {90, -10});
    auto* box = XUIStyle::Node(f.body, "ImgBox", {0.5f, 1}, {150, 150}, {0, 0});
    XUIStyle::AddImage(box, XUIStyle::PillSprite())->raycastTarget = false;
    pop->m_Img = XUIStyle::AddIcon(box, "❓", 120);
    pop->m_NameTxt =
        XUIStylePanel::BodyText(f.body, "NameTxt", "", {0.5f, 0}, {XUIStylePanel::POPUP_W - 48, 60}, {0, 40}, 32);
    pop->m_NameTxt->Style().bold = true;
    return pop;
}

// Name and picture are set before the pop-up opens, so it doesn't appear with the previous result.
void XTeacbookMergePop::Show(const std::string& name, const std::string& iconName, int32_t atlasId) {
    m_NameTxt->SetText(name);
    if (XAtlasManager::Exists()) XAtlasManager::SP()->SetImage(m_Img, atlasId, iconName);
    XUIStylePanel::Open(GetGameObject());
}

// Also called when the whole panel hides, where the pop-up may never have been opened. Drops the
// picture of the last result along with hiding the object.
void XTeacbookMergePop::Close() {
    if (m_Img) m_Img->overrideSprite = nullptr;
    GetGameObject()->SetActive(false);
}

bool XTeacbookMergePop::IsOpen() const { return GetGameObject()->IsActiveSelf(); }

// Puts a label on a new child of the given parent. The component is added last and starts the
// movement by itself; the caller has nothing to clean up.
XBookRDGoldText* XBookRDGoldText::Spawn(GameObject* parent, Vec2 pos, const std::string& text) {
    auto* go = XUIStyle::Node(parent, "XBookRDGoldText", {0.5f, 1}, {240, 40}, pos);
    XUIStyle::AddLabel(go, text, 30, XUIStyle::GOLD, eng::TextAnchor::MiddleCenter, true, 2, XUIStyle::GOLD_OUTLINE);
    return go->AddComponent<XBookRDGoldText>();
}

// Raises the text by 100 units in half a second and then destroys it. Spawned at y 16, it ends at
// y 116.
void XBookRDGoldText::Start() {
    auto* rt = eng::EnsureRect(GetGameObject());
    // The tween can outlive this object, for instance when the button above it is hidden halfway.
    // The callbacks therefore hold Refs and test them instead of using this.
    eng::Ref<eng::RectTransform> ref(rt);
    eng::Ref<eng::GameObject> self(GetGameObject());
    const float y0 = rt->anchoredPosition.y;
    eng::Tweens::Float(y0, y0 + 100, 0.5f, [ref](const float& y) {
        if (ref) ref->anchoredPosition = {ref->anchoredPosition.x, y};
    })->OnComplete([self] {
        if (self) eng::Destroy(self.Get());
    });
}

// The text is a child of the speed-up button. When that button is hidden the text goes too, so it
// can't reappear half risen when the button returns.
void XBookRDGoldText::OnDisable() { eng::Destroy(GetGameObject()); }

// --- panel ---

void XBookRDPanel::RegisterTemplate() {
    // Each controller registers the template in its constructor; the test makes a repeated call
    // harmless.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XBookRDPanel::Build);
}

// Builds the whole panel below parent and returns its root. The component is created first,
// because the close action and the stored widget pointers need it.
GameObject* XBookRDPanel::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XBookRDPanel");
    auto* view = root->AddComponent<XBookRDPanel>();
    eng::Ref<XBookRDPanel> self(view);
    view->m_Frame = XUIStylePanel::PanelFrame(root, TITLE, HEIGHT, [self] {
        if (self) self->CloseView();
    });
    view->m_GoldTxtNormal = XUIStyle::BODY;
    view->m_GoldTxtBan = XUIStylePanel::WARNING;
    GameObject* body = view->m_Frame.body;

    XUIStylePanel::SectionTitle(body, "研究配方", {0, 1}, {BODY_W, 36}, {0, 0});
    const char* captions[] = {"老师", "材料", "材料"};
    // The index fixes the role: box 0 takes the teacher, 1 and 2 the materials. The controller
    // uses the same numbers for its picked materials and for the items of a running research, so
    // the order must not change.
    for (int i = 0; i < 3; ++i) {
        // Boxes of 136 with gaps of 40, centred on the panel: x is -176, 0 and 176.
        const float x = (i - 1) * (BOX + 40);
        auto* go = XUIStyle::Node(body, "SelectBox" + std::to_string(i), {0.5f, 1}, {BOX, BOX}, {x, -48});
        // With the pivot at the top, y names the upper edge, and the rows below can be derived
        // from the box height.
        eng::EnsureRect(go)->pivot = {0.5f, 1};
        auto* box = go->AddComponent<XTeachingRDSelectBox>();
        box->m_BoxID = i;
        box->m_Type = i == 0 ? XTeachingRDSelectEnum::Teacher : XTeachingRDSelectEnum::Material;
        auto* face = XUIStyle::AddImage(go, XUIStyle::PillSprite());
        box->m_Button = go->AddComponent<eng::Button>();
        box->m_Button->targetGraphic = face;
        box->m_Placeholder = XUIStyle::AddIcon(go, i == 0 ? "🧑‍🏫" : "➕", 56);
        box->m_Placeholder->color = Color(1, 1, 1, 0.35f);
        box->m_Img = XUIStyle::AddIcon(go, "❓", 104);
        // The box starts empty: HasImg stays false until ChangeImg enables this picture.
        box->m_Img->SetEnabled(false);
        auto* ring = XUIStyle::Fill(go, "Select");
        eng::EnsureRect(ring)->Stretch({-6, -6}, {-6, -6});
        box->m_Select = XUIStyle::AddImage(ring, XUIStyle::CircleSprite(XUIStyle::GOLD), eng::ImageType::Simple);
        // Replaces the sprite handed to AddImage with a ring that has a clear middle, so the box
        // content stays visible through it.
        box->m_Select->sprite = eng::Sprite::MakeShape("UIBoxRing", eng::SpriteShape::RoundRect, {96, 96},
                                                       Color::Clear(), 28, XUIStyle::GOLD, 5);
        // Sliced drawing keeps the corners at their size while the rest of the ring is stretched
        // to the box.
        box->m_Select->type = eng::ImageType::Sliced;
        box->m_Select->sprite->slice = {30, 30, 30, 30};
        // The ring lies over the box and would otherwise take its taps.
        box->m_Select->raycastTarget = false;
        box->m_Select->SetEnabled(false);
        XUIStylePanel::BodyText(go, "Caption", captions[i], {0.5f, 0}, {BOX, 30}, {0, -34}, 22);
        // A plus sign in each of the two gaps. For box 0, x is -176 + 88 = -88; y is -101, half of
        // the icon's 30 above the box centre at -116.
        if (i < 2) XUIStyle::AddIcon(body, "➕", 30, {0.5f, 1}, {x + (BOX + 40) / 2, -48 - BOX / 2 + 15});
        view->m_SelectBoxs.push_back(box);
    }

    // Cost or countdown, then the one action of the state.
    const float infoY = -48 - BOX - 56;
    // Cost and countdown share one row at y -240 (-48 - 136 - 56). UpdateButtons shows one of them
    // at most.
    view->m_RDGold = XUIStyle::Node(body, "RDGold", {0.5f, 1}, {BODY_W, 44}, {0, infoY});
    XUIStyle::AddIcon(view->m_RDGold, "🪙", 36, {0.5f, 0.5f}, {-90, 0});
    auto* gold = XUIStyle::Node(view->m_RDGold, "RDGoldTxt", {0.5f, 0.5f}, {160, 44}, {20, 0});
    view->m_RDGoldTxt = XUIStyle::AddLabel(gold, NO_COST, 30, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    view->m_RDTime = XUIStyle::Node(body, "RDTime", {0.5f, 1}, {BODY_W, 44}, {0, infoY});
    view->m_RDTimeTxt = XUIStylePanel::Countdown(view->m_RDTime, "RDTimeTxt", {0.5f, 0.5f}, {220, 44}, {}, 30);

    // The button row lies at -300. Develop and result both stand in its middle, which works
    // because they belong to different states.
    const float btnY = infoY - 60;
    view->m_DevelopBtn = XUIStylePanel::Action(body, "DevelopBtn", "开始研发", XUIStylePanel::Kind::Primary, {0.5f, 1},
                                               {240, 80}, {0, btnY});
    // The two speed-up buttons are shown together: 220 wide and centred at -122 and 122, they
    // leave a gap of 24. The price comes from the same constant as the controller's gold test and
    // the rising text.
    view->m_GoldSpeedUpBtn =
        XUIStylePanel::Action(body, "GoldSpeedUpBtn", "加速", XUIStylePanel::Kind::Primary, {0.5f, 1}, {220, 80},
                              {-122, btnY}, "🪙", VLUtility::MoneyToString(XDefine::BookRDSpeedUpGold));
    view->m_VideoSpeedUpBtn = XUIStylePanel::Action(body, "VideoSpeedUpBtn", "立即完成", XUIStylePanel::Kind::Video,
                                                    {0.5f, 1}, {220, 80}, {122, btnY});
    view->m_RDResultBtn = XUIStylePanel::Action(body, "RDResultBtn", "领取成果", XUIStylePanel::Kind::Primary,
                                                {0.5f, 1}, {240, 80}, {0, btnY});
    XGuideElement::Attach(view->m_DevelopBtn.button->GetGameObject(), GUIDE_DEVELOP);
    XGuideElement::Attach(view->m_VideoSpeedUpBtn.button->GetGameObject(), GUIDE_VIDEO_SPEED_UP);
    XGuideElement::Attach(view->m_RDResultBtn.button->GetGameObject(), GUIDE_RESULT);
    // A pivot at the upper edge makes btnY the top of the buttons, which the position of the lists
    // below counts on.
    for (const auto* b : {&view->m_DevelopBtn, &view->m_GoldSpeedUpBtn, &view->m_VideoSpeedUpBtn, &view->m_RDResultBtn})
        eng::EnsureRect(b->Go())->pivot = {0.5f, 1};

    // The list of the box being filled.
    const float listY = btnY - 80 - 32;
    // Both lists take the same place at y -412 (-300 - 80 - 32), so only one may be active at a
    // time; the controller hides one before it shows the other.
    view->m_TeacherRoot = XUIStyle::Node(body, "TeacherList", {0.5f, 1}, {BODY_W, CELL_H + 48}, {0, listY});
    eng::EnsureRect(view->m_TeacherRoot)->pivot = {0.5f, 1};
    XUIStylePanel::SectionTitle(view->m_TeacherRoot, "选择老师", {0, 1}, {BODY_W, 36}, {0, 0});
    view->m_TeacherList =
        XUIStylePanel::HorizontalList(view->m_TeacherRoot, "Scroll", {0.5f, 0}, {BODY_W, CELL_H + 8}, {0, 0});
    eng::EnsureRect(view->m_TeacherList.scroll->GetGameObject())->pivot = {0.5f, 0};
    view->m_MaterialRoot = XUIStyle::Node(body, "MaterialList", {0.5f, 1}, {BODY_W, CELL_H + 48}, {0, listY});
    eng::EnsureRect(view->m_MaterialRoot)->pivot = {0.5f, 1};
    XUIStylePanel::SectionTitle(view->m_MaterialRoot, "选择材料", {0, 1}, {BODY_W, 36}, {0, 0});
    view->m_MaterialList =
        XUIStylePanel::HorizontalList(view->m_MaterialRoot, "Scroll", {0.5f, 0}, {BODY_W, CELL_H + 8}, {0, 0});
    eng::EnsureRect(view->m_MaterialList.scroll->GetGameObject())->pivot = {0.5f, 0};
    // Both stay hidden until their list controller is shown for a chosen box.
    view->m_TeacherRoot->SetActive(false);
    view->m_MaterialRoot->SetActive(false);
    auto* hint = XUIStyle::Node(body, "Hint", {0.5f, 0}, {BODY_W, 40}, {0, 0});
    XUIStyle::AddLabel(hint, "研发需要 2 小时，点格子挑选老师和材料。", 22, Color::Hex(0x7A5A40));

    view->m_TeacbookMergePop = XTeacbookMergePop::Build(root);
    view->m_MarketRefreshPop = XMarketRefreshPop::Build(root);
    return root;
}

void XBookRDPanel::UpdateRDTimeTxt(int64_t seconds) { XUIStylePanel::SetCountdown(m_RDTimeTxt, seconds, true); }

void XBookRDPanel::UpdateRDGoldTxt(int64_t gold, bool isSufficient) {
    UpdateRDGoldTxt(VLUtility::MoneyToString(gold), isSufficient);
}

// Sets text and colour together, so the warning colour of an earlier cost can't stay on the next
// text.
void XBookRDPanel::UpdateRDGoldTxt(const std::string& text, bool isSufficient) {
    m_RDGoldTxt->SetText(text);
    m_RDGoldTxt->Style().color = isSufficient ? m_GoldTxtNormal : m_GoldTxtBan;
}

// The button is the parent, so the text moves and disappears with it.
void XBookRDPanel::SpawnGoldText() {
    if (!m_GoldSpeedUpBtn.Go()) return;
    XBookRDGoldText::Spawn(m_GoldSpeedUpBtn.Go(), {0, 16}, "-" + VLUtility::MoneyToString(XDefine::BookRDSpeedUpGold));
}

// The base class shows the view first; the pop animation then runs on the frame's panel only, not
// on the whole root.
void XBookRDPanel::Show() {
    VLUIBaseView::Show();
    if (m_Frame.panel) XUIStyle::Pop(m_Frame.panel);
}
