// The framework's tag bus: subscriptions keyed by tag string, each owned by a target (compared by
// identity) so that a subscriber can drop all of its subscriptions at once. Delivery is synchronous;
// removal only marks, and the director's per-frame Update() takes marked entries out, so handlers
// may subscribe, unsubscribe and send while a tag is delivered. Created by the director through
// SP() (a VLSingleton; tests end it with eng::SingletonRegistry::ResetAll()). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/VLArgs.h"
#include "framework/event/VLEventEntry.h"
#include "framework/event/VLEventHandler.h"
#include "framework/utility/VLSingleton.h"

class VLEventManager : public VLSingleton<VLEventManager> {
public:
    using EntryPtr = std::shared_ptr<VLEventEntry>;

    VLEventManager() = default;
    ~VLEventManager();
    VLEventManager(const VLEventManager&) = delete;
    VLEventManager& operator=(const VLEventManager&) = delete;

    // At most one subscription per (target, tag): subscribing again keeps the first handler, and
    // revives the subscription if it was marked for removal.
    void AddEvent(const std::string& tag, const VLEventHandler& handler, const void* target);
    void RemoveEvent(const std::string& tag, const void* target);
    void RemoveAllEvent(const void* target);
    // Newest subscriber first while nothing was removed; subscribers added during the delivery are
    // not called in it, subscribers removed during it are skipped.
    void ExecuteEvent(const std::string& tag, const VLArgs& args);
    // The removal pass; called by the director at the start of each frame's main loop.
    void Update();

    // Read-only views for tests and the debug overlay.
    bool HasTarget(const void* target) const { return m_TargetMap.count(target) != 0; }
    // Entries in the tag's list, marked ones included until the removal pass.
    size_t SubscriberCount(const std::string& tag) const;
    bool IsSubscribed(const std::string& tag, const void* target) const;

private:
    static VLEventEntry* FindByTag(const std::vector<EntryPtr>& list, const std::string& tag);
    static void SwapRemove(std::vector<EntryPtr>& list, const EntryPtr& entry);

    std::unordered_map<const void*, std::vector<EntryPtr>> m_TargetMap;
    // Lists stay in the map when they empty; delivery relies on a tag's list never moving.
    std::unordered_map<std::string, std::vector<EntryPtr>> m_TagMap;
    std::vector<EntryPtr> m_RemoveList;
    bool m_Remove = false;
};
