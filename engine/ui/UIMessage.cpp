/*
 * Gathers the object's enabled receivers that aren't being destroyed, then calls each one, so a
 * handler that adds components can't upset the walk over the component list. A null object counts
 * as 0 receivers.
 */
#include "engine/ui/UIMessage.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

int SendMessage(GameObject* go, const std::string& name, const std::any& arg) {
    if (!go) return 0;
    std::vector<IMessageReceiver*> targets;
    for (const auto& c : go->GetComponents()) {
        if (auto* r = dynamic_cast<IMessageReceiver*>(c.get()); r && c->IsEnabled() && !c->IsDestroying())
            targets.push_back(r);
    }
    for (auto* r : targets) r->OnMessage(name, arg);
    return static_cast<int>(targets.size());
}

} // namespace eng
