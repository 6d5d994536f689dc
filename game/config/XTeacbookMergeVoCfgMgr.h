// The research recipe table (10007): recipes by id and the merge tree material1 -> material2 ->
// teacher -> teacher level, where -1 stands for any teacher or any level. Singleton; loaded once
// at start-up, read-only afterwards. Main thread.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/config/IConfigManager.h"
#include "framework/utility/VLSingleton.h"
#include "game/config/XTeacbookMergeFindVo.h"
#include "game/config/XTeacbookMergeVo.h"

class XTeacbookMergeVoCfgMgr : public VLSingleton<XTeacbookMergeVoCfgMgr>, public IConfigManager {
public:
    static constexpr int ANY = -1;

    bool Init(const VLTextAsset* text) override;

    // The recipe for the search key, trying the exact teacher first and the any-teacher node only
    // when the exact teacher has no node; likewise the exact level, then any level.
    const XTeacbookMergeVo* GetConfig(const XTeacbookMergeFindVo& findVo) const;
    const XTeacbookMergeVo* GetConfig(int id) const;
    const XTeacbookMergeVo* operator[](int id) const { return GetConfig(id); }
    const std::map<int, const XTeacbookMergeVo*>& ItemTable() const { return m_ItemTable; }

private:
    using LevelNode = std::map<int, const XTeacbookMergeVo*>;
    using TeacherNode = std::map<int, LevelNode>;
    using Material2Node = std::map<int, TeacherNode>;
    using Tree = std::map<int, Material2Node>;

    Tree m_Tree;
    std::map<int, const XTeacbookMergeVo*> m_ItemTable;
    std::vector<std::unique_ptr<XTeacbookMergeVo>> m_Records;
};
