// Builds small UI and world fixtures for tests: a canvas with a raycaster, buttons, a main
// camera with the filtered 2D raycaster, and the headless platform driving frames.
#pragma once
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline void ResetWorld() {
    eng::Platform::Stop();
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
    eng::Input::Reset();
    eng::InputSimulator::Reset();
    eng::Time::Reset();
    eng::Screen::SetSize(640, 1136);
}

inline void StartHeadless() {
    ResetWorld();
    eng::PlatformOptions o;
    o.headless = true;
    eng::Platform::Start(o);
}

inline void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(dt);
}

// Runs frames until the queued input is consumed, plus one.
inline void Flush(float dt = 1.0f / 60.0f) {
    while (!eng::InputSimulator::Idle()) eng::Application::Get().RunFrame(dt);
    eng::Application::Get().RunFrame(dt);
}

inline eng::GameObject* MakeCanvas(const std::string& name = "Canvas") {
    auto* go = eng::GameObject::Create(name);
    eng::EnsureRect(go);
    go->AddComponent<eng::Canvas>();
    go->AddComponent<eng::GraphicRaycaster>();
    return go;
}

// An element with a plain image at (x, y) canvas units from the bottom-left, of size (w, h).
inline eng::GameObject* MakeBox(eng::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* go = eng::GameObject::Create(name, parent);
    auto* rt = eng::EnsureRect(go);
    rt->Place({0, 0}, {w, h}, {x, y}, {0, 0});
    go->AddComponent<eng::Image>();
    return go;
}

inline eng::Button* MakeButton(eng::GameObject* parent, const std::string& name, float x, float y, float w, float h,
                               int* clicks) {
    auto* go = MakeBox(parent, name, x, y, w, h);
    auto* b = go->AddComponent<eng::Button>();
    b->targetGraphic = go->GetComponent<eng::Image>();
    if (clicks) b->AddListener([clicks] { ++*clicks; });
    return b;
}

} // namespace uitest
