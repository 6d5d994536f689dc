// Table manager that keeps records by position, in file order (market slots, school levels).
// Singleton through SP(); records are owned here and valid for the life of the process. Main thread.
#pragma once

#include <memory>
#include <vector>

#include "framework/config/IConfigManager.h"
#include "framework/config/VLTableParser.h"
#include "framework/utility/VLSingleton.h"

template <typename TMgr, typename TVo> class CCfgListMgrTemplate : public VLSingleton<TMgr>, public IConfigManager {
public:
    bool Init(const VLTextAsset* text) override {
        auto rows = VLTableParser::ParseForInit<TMgr, TVo>(text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        m_ItemTable.reserve(rows->size());
        for (auto& row : *rows) {
            m_Records.push_back(std::move(row.vo));
            m_ItemTable.push_back(m_Records.back().get());
        }
        return true;
    }

    // A position outside the table gives null rather than reading past the end.
    const TVo* operator[](int index) const {
        return index >= 0 && static_cast<size_t>(index) < m_ItemTable.size() ? m_ItemTable[index] : nullptr;
    }
    int Count() const { return static_cast<int>(m_ItemTable.size()); }
    virtual const std::vector<const TVo*>& ItemTable() const { return m_ItemTable; }

protected:
    std::vector<const TVo*> m_ItemTable;
    std::vector<std::unique_ptr<TVo>> m_Records;
};
