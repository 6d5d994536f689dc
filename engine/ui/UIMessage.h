// Named messages to every component of an object that listens ("ScrollCellContent" with the
// entry record when a list cell is filled, "ScrollCellReturn" when it goes back to the pool).
// The argument is type-erased; receivers any_cast what they expect. Main thread only.
#pragma once
#include <any>
#include <string>

namespace eng {

class GameObject;

struct IMessageReceiver {
    virtual ~IMessageReceiver() = default;
    virtual void OnMessage(const std::string& name, const std::any& arg) = 0;
};

// Delivers to every enabled receiver on the object; returns how many received it.
int SendMessage(GameObject* go, const std::string& name, const std::any& arg = {});

} // namespace eng
