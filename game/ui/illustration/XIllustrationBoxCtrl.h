// The logic of one collection tab: it builds the tab's entries from the tables and the player's
// data once, feeds them to the tab's list and keeps them current from the unlock events for the
// rest of the program, whether the collection is shown or not. The three kinds (monsters,
// teachers, tokens) differ in their tables and events. Owned by the collection's controller;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/VLArgs.h"
#include "game/ui/illustration/XIllustrationPanelItemVo.h"
#include "game/ui/widget/XLoopScrollDataSource.h"

class XIllustrationTabBox;

class XIllustrationBoxCtrl {
public:
    using DataSource = XLoopScrollDataSource<XIllustrationPanelItemVo, int32_t>;

    virtual ~XIllustrationBoxCtrl();
    XIllustrationBoxCtrl() = default;
    XIllustrationBoxCtrl(const XIllustrationBoxCtrl&) = delete;
    XIllustrationBoxCtrl& operator=(const XIllustrationBoxCtrl&) = delete;

    virtual void Init(XIllustrationTabBox* view);
    virtual void Show();
    virtual void Close();

    const DataSource* Data() const { return m_Data.get(); }
    XIllustrationTabBox* View() const { return m_view; }

protected:
    // Count text: owned + "/" + total.
    void SetCount(int32_t owned, int32_t total);
    // Feeds the entries to the tab's list, in ascending SortID when sorted.
    void MakeData(std::shared_ptr<DataSource::List> items, bool sorted);
    // Redraws an entry's cell if one shows it.
    static void RefreshCell(const std::shared_ptr<XIllustrationPanelItemVo>& vo);
    int32_t OwnedCount() const;
    // Removes this tab's game-event subscriptions (the derived tab knows which).
    virtual void Unsubscribe() {}

    XIllustrationTabBox* m_view = nullptr;
    std::unique_ptr<DataSource> m_Data;
    bool m_IsDirty = false;
};

class XIllustrationMonsterBoxCtrl : public XIllustrationBoxCtrl {
public:
    ~XIllustrationMonsterBoxCtrl() override;
    void Init(XIllustrationTabBox* view) override;

private:
    void Unsubscribe() override;
    void OnMonsterUnLock(const VLArgs& args);
    void OnTokenUnLock(const VLArgs& args);
    void UpdateCount();
};

class XIllustrationTeacherBoxCtrl : public XIllustrationBoxCtrl {
public:
    ~XIllustrationTeacherBoxCtrl() override;
    void Init(XIllustrationTabBox* view) override;

private:
    void Unsubscribe() override;
    void OnTeacherUnLock(const VLArgs& args);
    void OnTokenUnLock(const VLArgs& args);
    void UpdateCount();
};

class XIllustrationTokenBoxCtrl : public XIllustrationBoxCtrl {
public:
    ~XIllustrationTokenBoxCtrl() override;
    void Init(XIllustrationTabBox* view) override;

private:
    void Unsubscribe() override;
    void OnTokenUnLock(const VLArgs& args);
    void UpdateCount();
};
