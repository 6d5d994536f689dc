// The data source feeding a real recycling list: changes wait for Refresh, which refills from the
// first cell after a change of the entry set and redraws in place otherwise.
#include "game/ui/widget/XLoopScrollDataSource.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "game/ui/widget/XLoopListInitOnStart.h"
#include "support/UITestScene.h"

namespace {

// The key and the sort value are separate fields, so a test can place an entry anywhere without
// changing how it is found: id 99 with order 0 sorts before id 1.
struct ItemVo : IXLoopScrollItemVo<int32_t> {
    ItemVo(int32_t id, int32_t order) : id(id), order(order) {}
    int32_t KeyID() const override { return id; }
    int32_t id;
    int32_t order;
};
using Source = XLoopScrollDataSource<ItemVo, int32_t>;

// What a screen's cell does: shows the entry it is given.
class Cell : public eng::Component, public eng::IMessageReceiver {
public:
    std::shared_ptr<ItemVo> vo;
    int fills = 0;
    void OnMessage(const std::string& name, const std::any& arg) override {
        // The cast must name exactly the pointer type the source sends; std::any_cast throws on
        // any other type, even a related one.
        if (name == "ScrollCellContent") {
            vo = std::any_cast<std::shared_ptr<ItemVo>>(arg);
            ++fills;
        }
        // Dropping the record here keeps a recycled cell from passing for one that still shows its
        // old entry.
        if (name == "ScrollCellReturn") vo.reset();
    }
};

class XLoopScrollDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        auto* canvas = uitest::MakeCanvas();
        // The factory runs once per cell the list has to create, and its name must match
        // cellTemplate below.
        eng::Prefabs::Register("test/cell", [](eng::GameObject* parent) {
            auto* go = eng::GameObject::Create("Cell", parent);
            eng::EnsureRect(go);
            go->AddComponent<Cell>();
            return go;
        });
        // Five 100-unit cells fit the 500-unit view.
        auto* view = uitest::MakeBox(canvas, "List", 100, 100, 400, 500);
        view->AddComponent<eng::RectMask>();
        list = view->AddComponent<eng::LoopScrollRect>();
        list->content = eng::EnsureRect(eng::GameObject::Create("Content", view));
        list->cellTemplate = "test/cell";
        list->cellHeight = 100;
        items = std::make_shared<Source::List>();
        // Id and order both run from 1 to 20, so index i holds id i + 1 until something is sorted
        // or removed.
        for (int i = 1; i <= 20; ++i) items->push_back(std::make_shared<ItemVo>(i, i));
    }
    void TearDown() override {
        uitest::ResetWorld();
        eng::Prefabs::Clear();
    }
    // The ids shown by the live cells, top to bottom.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        // Going by visible index rather than by child order gives the on-screen order even after
        // recycled cells have changed places among the children.
        for (int index : list->VisibleIndices()) {
            for (eng::Transform* t : list->content->GetTransform()->Children()) {
                if (list->IndexOf(t->GetGameObject()) != index) continue;
                auto* cell = t->GetGameObject()->GetComponent<Cell>();
                // A live cell without a record reports -1, so an unfilled cell fails the
                // comparison instead of being skipped.
                ids.push_back(cell->vo ? cell->vo->id : -1);
            }
        }
        return ids;
    }

    eng::LoopScrollRect* list = nullptr;
    std::shared_ptr<Source::List> items;
};

TEST_F(XLoopScrollDataSourceTest, AddedEntryStaysHiddenUntilRefreshRefillsFromTheFirstCell) {
    Source source(list, items, [](const auto& a, const auto& b) { return a->order < b->order; });
    EXPECT_EQ(list->dataSource, &source);
    EXPECT_EQ(list->totalCount, 20);
    // A new source starts at Total, so its first Refresh fills the list; Refresh then drops the
    // kind back to Normal.
    EXPECT_EQ(source.RefreshType(), XLoopRefreshEnum::Total);
    source.Refresh();
    EXPECT_EQ(source.RefreshType(), XLoopRefreshEnum::Normal);
    // Five cells fill the view and a sixth is kept ready below it.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

    // At 100 units a cell, offset 300 puts index 3 at the top, which is id 4.
    list->SetContentPosition({0, 300}); // scrolled down three cells
    ASSERT_EQ(Shown().front(), 4);
    source.AddVo(std::make_shared<ItemVo>(99, 0)); // sorts first
    EXPECT_EQ(source.Count(), 21);
    EXPECT_EQ(list->totalCount, 20) << "the list is not told before Refresh";
    EXPECT_EQ(source.RefreshType(), XLoopRefreshEnum::Total);
    EXPECT_EQ(Shown().front(), 4);

    source.Refresh();
    EXPECT_EQ(list->totalCount, 21);
    EXPECT_EQ(list->ContentPosition().y, 0.0f);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{99, 1, 2, 3, 4, 5}));
    EXPECT_EQ(items->front()->id, 99) << "the list is shared with its creator";
}

TEST_F(XLoopScrollDataSourceTest, NormalRefreshSortsAndRedrawsTheVisibleCellsInPlace) {
    Source source(list, items);
    source.Refresh();
    list->SetContentPosition({0, 200});
    // Sorting leaves the entry set as it was, so the refresh kind stays Normal. In descending
    // order index i holds 20 - i: at offset 200 the top index is 2, which changes from id 3 to id
    // 18.
    source.Sort([](const auto& a, const auto& b) { return a->order > b->order; });
    EXPECT_EQ(Shown().front(), 3) << "nothing redrawn before Refresh";
    // An equal count after Refresh shows that the live cells were filled again and no new ones
    // were built.
    int created = list->CellsCreated();
    source.Refresh();
    EXPECT_EQ(list->ContentPosition().y, 200.0f) << "the list keeps its place";
    EXPECT_EQ(Shown().front(), 18);
    EXPECT_EQ(list->CellsCreated(), created);
}

TEST_F(XLoopScrollDataSourceTest, FindsAndRemovesByKeyRecordAndIndex) {
    Source source(list, items);
    EXPECT_EQ(source.FindVoToID(7), (*items)[6]);
    EXPECT_EQ(source.FindIndexToID(7), 6);
    EXPECT_EQ(source.FindVoToID(70), nullptr);
    EXPECT_EQ(source.FindIndexToID(70), -1);
    // Index 20 is one past the end: GetIndex answers null there, while RemoveAt below throws.
    EXPECT_EQ(source.GetIndex(20), nullptr);
    // This clears the initial Total; without it the Normal check after the failed removal could
    // not pass.
    source.Refresh();

    source.Remove(70); // unknown key: the list is unchanged and so is the refresh kind
    EXPECT_EQ(source.RefreshType(), XLoopRefreshEnum::Normal);
    source.Remove(std::make_shared<ItemVo>(1, 1)); // an equal but different record is not in the list
    EXPECT_EQ(source.Count(), 20);
    source.Remove(2);
    source.Remove(source.FindVoToID(3));
    source.RemoveAt(0);
    // Ids 2, 3 and then 1 (at index 0) are gone, so 17 entries remain, the last valid index is 16
    // and id 4 comes first.
    EXPECT_THROW(source.RemoveAt(17), std::out_of_range);
    EXPECT_EQ(source.Count(), 17);
    EXPECT_EQ(source[0]->id, 4);
    EXPECT_EQ(source.RefreshType(), XLoopRefreshEnum::Total);
    source.Refresh();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
}

TEST_F(XLoopScrollDataSourceTest, ListFilledOnStartAndLetGoWhenTheSourceGoes) {
    list->GetGameObject()->AddComponent<XLoopListInitOnStart>();
    {
        Source source(list, items);
        // No Refresh is called here: the frame lets the start component do the first fill.
        uitest::Frames(1);
        EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    }
    EXPECT_EQ(list->dataSource, nullptr) << "no call into a data source that is gone";
    // The first fill covered indices 0 to 5; offset 400 starts at index 4, so entries beyond 5
    // must appear with no source to fill them.
    list->SetContentPosition({0, 400}); // new cells scroll in without a source
    uitest::Frames(1);
}

} // namespace
