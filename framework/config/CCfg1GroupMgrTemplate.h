// Table manager that groups records by one key: key -> records in file order, no duplicate check.
// Singleton through SP(); records are owned here and valid for the life of the process. Main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/config/IConfigManager.h"
#include "framework/config/VLTableParser.h"
#include "framework/utility/VLSingleton.h"

template <typename TMgr, typename TKey, typename TVo>
class CCfg1GroupMgrTemplate : public VLSingleton<TMgr>, public IConfigManager {
public:
    using Group = std::vector<const TVo*>;

    bool Init(const VLTextAsset* text) override {
        auto rows = VLTableParser::ParseForInit<TMgr, TVo>(text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (auto& row : *rows) {
            TKey key = row.vo->GetKey1();
            m_Records.push_back(std::move(row.vo));
            m_ItemTable[key].push_back(m_Records.back().get());
        }
        return true;
    }

    virtual const Group* GetGroup(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    const Group* operator[](const TKey& key) const { return GetGroup(key); }
    virtual const std::map<TKey, Group>& ItemTable() const { return m_ItemTable; }

protected:
    std::map<TKey, Group> m_ItemTable;
    std::vector<std::unique_ptr<TVo>> m_Records;
};
