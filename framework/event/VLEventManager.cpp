#include "framework/event/VLEventManager.h"

#include <algorithm>
#include <stdexcept>

VLEventManager::~VLEventManager() {
    for (auto& [target, list] : m_TargetMap) {
        for (auto& e : list) e->Destory();
    }
}

VLEventEntry* VLEventManager::FindByTag(const std::vector<EntryPtr>& list, const std::string& tag) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->GetTag() == tag) return it->get();
    }
    return nullptr;
}

void VLEventManager::AddEvent(const std::string& tag, const VLEventHandler& handler, const void* target) {
    if (!handler) throw std::invalid_argument("VLEventManager: cannot subscribe an empty handler to \"" + tag + "\"");
    std::vector<EntryPtr>& targetList = m_TargetMap[target];
    auto it =
        std::find_if(targetList.rbegin(), targetList.rend(), [&](const EntryPtr& e) { return e->GetTag() == tag; });
    if (it == targetList.rend()) {
        auto entry = std::make_shared<VLEventEntry>();
        entry->Init(tag, target, handler);
        m_TagMap[tag].push_back(entry);
        targetList.push_back(entry);
        return;
    }
    const EntryPtr& entry = *it;
    if (entry->IsDirty()) {
        // Revived with the handler it was created with; the new one is not taken.
        entry->SetDirty(false);
        auto r = std::find(m_RemoveList.begin(), m_RemoveList.end(), entry);
        if (r != m_RemoveList.end()) m_RemoveList.erase(r);
    }
}

void VLEventManager::RemoveEvent(const std::string& tag, const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
        if ((*e)->GetTag() != tag) continue;
        if (!(*e)->IsDirty()) {
            (*e)->SetDirty(true);
            m_RemoveList.push_back(*e);
            m_Remove = true;
        }
        return;
    }
}

void VLEventManager::RemoveAllEvent(const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end() || it->second.empty()) return;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
        if ((*e)->IsDirty()) continue;
        (*e)->SetDirty(true);
        m_RemoveList.push_back(*e);
    }
    m_Remove = true;
}

void VLEventManager::ExecuteEvent(const std::string& tag, const VLArgs& args) {
    auto it = m_TagMap.find(tag);
    if (it == m_TagMap.end()) return;
    // The list is taken by reference (map nodes never move and tag lists are never erased) and
    // walked by index from the count taken now: entries appended meanwhile are not reached, and
    // a handler may add entries (reallocating the vector) or send further tags.
    std::vector<EntryPtr>& list = it->second;
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue; // only a nested removal pass can shrink the list
        EntryPtr entry = list[i];       // kept alive for the call
        if (!entry->IsDirty()) entry->Execute(args);
    }
}

void VLEventManager::SwapRemove(std::vector<EntryPtr>& list, const EntryPtr& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end()) return;
    // The last element takes the removed one's place: this is what decides delivery order after
    // a removal, so it must not become an order-preserving erase.
    if (it != list.end() - 1) *it = std::move(list.back());
    list.pop_back();
}

void VLEventManager::Update() {
    if (!m_Remove) return;
    for (size_t i = m_RemoveList.size(); i-- > 0;) {
        EntryPtr entry = m_RemoveList[i];
        auto tagIt = m_TagMap.find(entry->GetTag());
        auto targetIt = m_TargetMap.find(entry->GetTarget());
        if (tagIt == m_TagMap.end() || targetIt == m_TargetMap.end()) continue;
        SwapRemove(targetIt->second, entry);
        SwapRemove(tagIt->second, entry);
        if (targetIt->second.empty()) m_TargetMap.erase(targetIt);
        entry->Destory();
    }
    m_RemoveList.clear();
    m_Remove = false;
}

size_t VLEventManager::SubscriberCount(const std::string& tag) const {
    auto it = m_TagMap.find(tag);
    return it == m_TagMap.end() ? 0 : it->second.size();
}

bool VLEventManager::IsSubscribed(const std::string& tag, const void* target) const {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return false;
    const VLEventEntry* e = FindByTag(it->second, tag);
    return e && !e->IsDirty();
}
