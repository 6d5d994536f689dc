// Feeds a recycling scroll list from a list of entry records shared with the screen that made it.
// Changes to the entries (add, remove) are only recorded; Refresh() redraws, refilling from the
// first cell after a change of the entry set and redrawing the visible cells in place otherwise,
// sorting first when a comparison is set. A filled cell receives "ScrollCellContent" with its
// entry (a std::shared_ptr<TVo>). Owned by the screen; it detaches itself from the list when it
// goes. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/UIMessage.h"
#include "game/ui/widget/IXLoopScrollItemVo.h"
#include "game/ui/widget/XLoopRefreshEnum.h"

template <typename TVo, typename TKey> class XLoopScrollDataSource : public eng::LoopScrollDataSource {
    static_assert(std::is_base_of_v<IXLoopScrollItemVo<TKey>, TVo>, "list entries carry a key (IXLoopScrollItemVo)");

public:
    using VoPtr = std::shared_ptr<TVo>;
    using List = std::vector<VoPtr>;
    // True when a comes before b.
    using Comparison = std::function<bool(const VoPtr& a, const VoPtr& b)>;
    static constexpr const char* CELL_CONTENT = "ScrollCellContent";

    XLoopScrollDataSource(eng::LoopScrollRect* scrollRect, std::shared_ptr<List> items, Comparison sortFunc = {})
        : m_ItemVos(items ? std::move(items) : std::make_shared<List>()), m_ScrollRect(scrollRect),
          m_SortFunc(std::move(sortFunc)) {
        if (!scrollRect) throw std::invalid_argument("XLoopScrollDataSource: no scroll list to feed");
        scrollRect->dataSource = this;
        scrollRect->totalCount = static_cast<int>(m_ItemVos->size());
        SortItems();
    }
    ~XLoopScrollDataSource() override {
        // The list may outlive its screen's data source; it must not call back into a dead one.
        if (eng::LoopScrollRect* list = m_ScrollRect.Get(); list && list->dataSource == this)
            list->dataSource = nullptr;
    }
    XLoopScrollDataSource(const XLoopScrollDataSource&) = delete;
    XLoopScrollDataSource& operator=(const XLoopScrollDataSource&) = delete;

    // Sets the comparison (null: none) used by every later refresh; nothing is redrawn now.
    void Sort(Comparison comparison) { m_SortFunc = std::move(comparison); }

    void Refresh() {
        eng::LoopScrollRect* list = m_ScrollRect.Get();
        if (m_Type == XLoopRefreshEnum::Total) {
            if (list) list->totalCount = static_cast<int>(m_ItemVos->size());
            SortItems();
            if (list) list->RefillCells(0);
            m_Type = XLoopRefreshEnum::Normal;
        } else {
            SortItems();
            if (list) list->RefreshCells();
        }
    }

    VoPtr FindVoToID(const TKey& key) const {
        int i = FindIndexToID(key);
        return i < 0 ? nullptr : (*m_ItemVos)[static_cast<size_t>(i)];
    }
    int FindIndexToID(const TKey& key) const {
        for (size_t i = 0; i < m_ItemVos->size(); ++i) {
            const VoPtr& vo = (*m_ItemVos)[i];
            if (vo && vo->KeyID() == key) return static_cast<int>(i);
        }
        return -1;
    }
    // The entry at that index, or null outside the list.
    VoPtr GetIndex(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return (*m_ItemVos)[static_cast<size_t>(index)];
    }

    void AddVo(VoPtr vo) {
        m_ItemVos->push_back(std::move(vo));
        m_Type = XLoopRefreshEnum::Total;
    }
    void Remove(const TKey& key) {
        int i = FindIndexToID(key);
        if (i < 0) return;
        m_ItemVos->erase(m_ItemVos->begin() + i);
        m_Type = XLoopRefreshEnum::Total;
    }
    void Remove(const VoPtr& vo) {
        auto it = std::find(m_ItemVos->begin(), m_ItemVos->end(), vo);
        if (it == m_ItemVos->end()) return;
        m_ItemVos->erase(it);
        m_Type = XLoopRefreshEnum::Total;
    }
    // An index outside the list is a programming error.
    void RemoveAt(int index) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("XLoopScrollDataSource::RemoveAt: index " + std::to_string(index) + " of " +
                                    std::to_string(Count()));
        m_ItemVos->erase(m_ItemVos->begin() + index);
        m_Type = XLoopRefreshEnum::Total;
    }

    // Called by the list for every cell it fills. A cell for an index past the entries (the list
    // is told of removals only at the next refresh) keeps what it shows.
    void ProvideData(eng::Transform* cell, int idx) override {
        if (!cell || idx < 0 || idx >= Count()) return;
        eng::SendMessage(cell->GetGameObject(), CELL_CONTENT, (*m_ItemVos)[static_cast<size_t>(idx)]);
    }

    int Count() const { return static_cast<int>(m_ItemVos->size()); }
    const VoPtr& operator[](int index) const { return m_ItemVos->at(static_cast<size_t>(index)); }
    const List& Items() const { return *m_ItemVos; }
    XLoopRefreshEnum RefreshType() const { return m_Type; }
    eng::LoopScrollRect* ScrollRect() const { return m_ScrollRect.Get(); }

private:
    void SortItems() {
        if (m_SortFunc) std::stable_sort(m_ItemVos->begin(), m_ItemVos->end(), m_SortFunc);
    }

    std::shared_ptr<List> m_ItemVos;
    eng::Ref<eng::LoopScrollRect> m_ScrollRect;
    Comparison m_SortFunc;
    XLoopRefreshEnum m_Type = XLoopRefreshEnum::Total;
};
