// The room camera's slide between the classroom (scene 0) and the office (scene 1): on
// Room_ChangeScene it moves its x to index x 9.6 over 0.3 s and sends Room_ChangeSceneEnd when
// it arrives. Component on the room's main camera; main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

class VLArgs;
namespace eng {
class Tween;
}

class XMainCamera : public eng::Component {
public:
    static constexpr float OFFSET_X = 9.6f;
    static constexpr float MOVE_TIME = 0.3f;

    // The move itself, for callers that have the index at hand.
    void ChangeScene(int sceneIndex);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeScene(const VLArgs& args);

    std::shared_ptr<eng::Tween> m_Move;
    bool m_Listening = false;
};
