// Table manager keyed by two keys: key1 -> (key2 -> record). A duplicate pair is logged and stops
// the load of that table, keeping the records before it. Singleton through SP(); records are owned
// here and valid for the life of the process. Main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/config/IConfigManager.h"
#include "framework/config/VLTableParser.h"
#include "framework/utility/VLSingleton.h"

template <typename TMgr, typename TKey1, typename TKey2, typename TVo>
class CCfg2KeyMgrTemplate : public VLSingleton<TMgr>, public IConfigManager {
public:
    using Group = std::map<TKey2, const TVo*>;

    bool Init(const VLTextAsset* text) override {
        auto rows = VLTableParser::ParseForInit<TMgr, TVo>(text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (auto& row : *rows) {
            TKey1 k1 = row.vo->GetKey1();
            TKey2 k2 = row.vo->GetKey2();
            auto group = m_ItemTable.find(k1);
            if (group != m_ItemTable.end() && group->second.count(k2)) {
                VLCfgLog::MultiKey2(text->Name(), k1, k2, row.row);
                return false;
            }
            if (group == m_ItemTable.end()) group = m_ItemTable.emplace(k1, Group{}).first;
            m_Records.push_back(std::move(row.vo));
            group->second.emplace(k2, m_Records.back().get());
        }
        return true;
    }

    virtual const TVo* GetConfig(const TKey1& k1, const TKey2& k2) const {
        const Group* group = GetGroup(k1);
        if (!group) return nullptr;
        auto it = group->find(k2);
        return it == group->end() ? nullptr : it->second;
    }
    virtual const Group* GetGroup(const TKey1& k1) const {
        auto it = m_ItemTable.find(k1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    virtual bool Has(const TKey1& k1, const TKey2& k2) const { return GetConfig(k1, k2) != nullptr; }
    const Group* operator[](const TKey1& k1) const { return GetGroup(k1); }
    const TVo* operator()(const TKey1& k1, const TKey2& k2) const { return GetConfig(k1, k2); }
    virtual const std::map<TKey1, Group>& ItemTable() const { return m_ItemTable; }

protected:
    std::map<TKey1, Group> m_ItemTable;
    std::vector<std::unique_ptr<TVo>> m_Records;
};
