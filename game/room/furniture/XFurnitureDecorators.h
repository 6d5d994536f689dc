// Adds the room behaviour to the furniture and teacher figures as the figure builder makes them:
// the piece's behaviour, tap target and upgrade marker; the classroom desk's animated book; the
// office desk's three-part research display with its finishing animation. Installed by
// XFurnitureFactroy::Init; main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class GameObject;
}

class XFurnitureDecorators {
public:
    static void Install();
    // One decorator per figure kind; public so that tests can build a figure by hand.
    static void DecorateFurniture(eng::GameObject* root, const nlohmann::json& figure, const std::string& source);
    static void DecorateClassroomDesk(eng::GameObject* root, const nlohmann::json& figure, const std::string& source);
    static void DecorateOfficeDesk(eng::GameObject* root, const nlohmann::json& figure, const std::string& source);
    static void DecorateTeacher(eng::GameObject* root, const nlohmann::json& figure, const std::string& source);
};
