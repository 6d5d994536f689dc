// Table manager keyed by one key: a sorted map key -> record. A duplicate key is logged and the
// later record skipped (the first stays); the table still loads. Singleton through SP(); records
// are owned here and valid for the life of the process. Main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/config/IConfigManager.h"
#include "framework/config/VLTableParser.h"
#include "framework/utility/VLSingleton.h"

template <typename TMgr, typename TKey, typename TVo>
class CCfg1KeyMgrTemplate : public VLSingleton<TMgr>, public IConfigManager {
public:
    bool Init(const VLTextAsset* text) override {
        auto rows = VLTableParser::ParseForInit<TMgr, TVo>(text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (auto& row : *rows) {
            TKey key = row.vo->GetKey1();
            if (m_ItemTable.count(key)) {
                VLCfgLog::MultiKey(text->Name(), key);
                continue;
            }
            m_ItemTable.emplace(key, Keep(std::move(row.vo)));
        }
        return true;
    }

    virtual const TVo* GetConfig(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : it->second;
    }
    virtual bool Has(const TKey& key) const { return m_ItemTable.count(key) > 0; }
    const TVo* operator[](const TKey& key) const { return GetConfig(key); }
    virtual const std::map<TKey, const TVo*>& ItemTable() const { return m_ItemTable; }

protected:
    const TVo* Keep(std::unique_ptr<TVo> vo) {
        m_Records.push_back(std::move(vo));
        return m_Records.back().get();
    }

    std::map<TKey, const TVo*> m_ItemTable;
    // Every record ever handed out stays here, so pointers survive a repeated Init.
    std::vector<std::unique_ptr<TVo>> m_Records;
};
