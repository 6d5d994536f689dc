/*
 * Turns plain figure objects into working furniture by adding components according to the figure's
 * JSON. Install registers one function per figure kind; both desk functions run DecorateFurniture
 * first and then add their book or research display. Optional parts are found by child name or
 * JSON key, and a missing one leaves that feature out. Bad sprite references are logged, so the
 * rest of the figure is still built.
 */
#include "game/room/furniture/XFurnitureDecorators.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/config/XAtlasManager.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/furniture/XAnimatorEvent.h"
#include "game/room/furniture/XBookRDBehaviour.h"
#include "game/room/furniture/XFurnitureBehaviour.h"
#include "game/room/furniture/XFurnitureUpgrade.h"
#include "game/room/furniture/XRoomBookBehaviour.h"
#include "game/room/furniture/XTeacherBehaviour.h"
#include "game/room/scene/XFigurePrefabs.h"

namespace {
using nlohmann::json;

// Returns the fallback unless the value is an array of exactly two numbers, so [56] or a string
// entry does not throw.
eng::Vec2 Pair(const json& j, const char* key, eng::Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

eng::GameObject* Child(eng::GameObject* root, const char* name) {
    eng::Transform* t = root->GetTransform()->FindChild(name);
    return t ? t->GetGameObject() : nullptr;
}

// Sizes are in pixels at 100 per unit, so 56 becomes 0.56. The renderer is set up before the
// sprite is looked up, and stays without a picture if that fails.
void Sprite(eng::GameObject* go, const json& sprite, eng::Vec2 sizePx, const std::string& layer, int order,
            const std::string& source) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    r->SetSize(sizePx / 100.0f);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    // value() throws on JSON that is not an object, hence the check first.
    const int atlas = sprite.is_object() ? sprite.value("atlas", 0) : 0;
    const std::string name = sprite.is_object() ? sprite.value("name", std::string()) : std::string();
    if (atlas == 0 || name.empty()) {
        eng::ErrorLog("{}: research sprite without atlas or name", source);
        return;
    }
    try {
        auto* atlases = XAtlasManager::SP();
        atlases->SetSprite(atlases->GetSpriteOper(r, atlas, name));
    } catch (const std::exception& e) {
        eng::ErrorLog("{}: sprite {}/{}: {}", source, atlas, name, e.what());
    }
}
} // namespace

void XFurnitureDecorators::Install() {
    XFigurePrefabs::SetDecorator("furniture", &XFurnitureDecorators::DecorateFurniture);
    XFigurePrefabs::SetDecorator("emptySpot", &XFurnitureDecorators::DecorateFurniture);
    XFigurePrefabs::SetDecorator("classroomDesk", &XFurnitureDecorators::DecorateClassroomDesk);
    XFigurePrefabs::SetDecorator("officeDesk", &XFurnitureDecorators::DecorateOfficeDesk);
    XFigurePrefabs::SetDecorator("teacher", &XFurnitureDecorators::DecorateTeacher);
}

void XFurnitureDecorators::DecorateFurniture(eng::GameObject* root, const json& figure, const std::string&) {
    XObjectTouchHandle* touch = nullptr;
    if (auto it = figure.find("touch"); it != figure.end() && it->is_object()) {
        auto* box = root->AddComponent<eng::BoxCollider2D>();
        // The size comes from "touch", else from the figure, else it is 100 by 100 pixels, which
        // gives a box of 1 by 1 unit. The offset below is not divided, so it is already in world
        // units.
        box->SetSize(Pair(*it, "size", Pair(figure, "size", {100, 100})) / 100.0f);
        box->SetOffset(Pair(figure, "offset", {0, 0}));
        touch = root->AddComponent<XObjectTouchHandle>();
    }
    XFurnitureUpgrade* upgrade = nullptr;
    if (eng::GameObject* marker = Child(root, "upgradeMarker")) upgrade = marker->AddComponent<XFurnitureUpgrade>();
    // XFurniture looks for this component on the instantiated root. Either argument may be null
    // here.
    root->AddComponent<XFurnitureBehaviour>()->SetUp(upgrade, touch);
}

void XFurnitureDecorators::DecorateClassroomDesk(eng::GameObject* root, const json& figure, const std::string& source) {
    DecorateFurniture(root, figure, source);
    eng::GameObject* book = Child(root, "book");
    // A desk without a book child stays plain furniture, and XClassroomDesk then finds no book.
    if (!book) return;
    auto* animator = book->AddComponent<eng::Animator>(XRoomBookBehaviour::BookController());
    book->AddComponent<XRoomBookBehaviour>()->SetAnimator(animator);
}

void XFurnitureDecorators::DecorateOfficeDesk(eng::GameObject* root, const json& figure, const std::string& source) {
    DecorateFurniture(root, figure, source);
    auto it = figure.find("research");
    if (it == figure.end() || !it->is_object()) return;
    const json& rd = *it;
    auto* display = eng::GameObject::Create("research", root);
    const eng::Vec2 off = Pair(rd, "offset", {0, 0.9f});
    display->GetTransform()->SetLocalPosition({off.x, off.y, 0});
    // The display takes the root's layer unless the JSON names a known one; a negative lookup
    // result means the name is unknown.
    int layer = root->GetLayer();
    if (auto l = rd.find("layer"); l != rd.end() && l->is_string()) {
        const int named = eng::Layers::NameToLayer(l->get<std::string>());
        if (named >= 0) layer = named;
    }
    display->SetLayer(layer);
    const std::string sortingLayer = figure.value("sortingLayer", std::string("Room"));
    // Defaults to two above the figure, which leaves room for the badge in between: a figure at 10
    // gives the badge 11, the pictures 12 and the label 13.
    const int order = rd.value("sortingOrder", figure.value("sortingOrder", 0) + 2);
    const eng::Vec2 size = Pair(rd, "size", {56, 56});
    // The index order is idle, dev, end; the loop and the SetUp call below both rely on it.
    eng::GameObject* parts[3] = {};
    const char* names[3] = {"idle", "dev", "end"};
    // The badge: a pill with the state's picture at its left and a line of text (time left or
    // done) at its right. With no research the desk only has a small clipboard lying on it.
    auto* back = eng::GameObject::Create("badge", display);
    back->SetLayer(layer);
    auto* backRenderer = back->AddComponent<eng::SpriteRenderer>();
    backRenderer->SetSprite(eng::Sprite::MakeShape("ResearchBadge", eng::SpriteShape::RoundRect, {176, 60},
                                                   eng::Color::White(), 29, eng::Color(1, 1, 1, 0.9f), 3));
    backRenderer->SetSortingLayerName(sortingLayer);
    backRenderer->SetSortingOrder(order - 1);
    back->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        parts[i] = eng::GameObject::Create(names[i], display);
        parts[i]->SetLayer(layer);
        // Subtracting off.y cancels the display's own offset, so the idle picture stays 0.2 above
        // the root wherever the badge is placed: with the default, 0.9 + (0.2 - 0.9) = 0.2. The
        // other two sit at the left of the badge.
        parts[i]->GetTransform()->SetLocalPosition(i == 0 ? eng::Vec3{-0.5f, 0.2f - off.y, 0.0f}
                                                          : eng::Vec3{-0.46f, 0.0f, 0.0f});
        // Only the idle picture is scaled here; the scale of the dev picture is driven by its
        // animation curves.
        if (i == 0) parts[i]->GetTransform()->SetLocalScale({0.7f, 0.7f, 1.0f});
        // A missing entry becomes an empty object, which is logged and leaves that picture blank.
        Sprite(parts[i], rd.value(names[i], json::object()), size, sortingLayer, order, source);
        // Matches the behaviour's initial state, None.
        parts[i]->SetActive(i == 0);
    }
    auto* labelGo = eng::GameObject::Create("label", display);
    labelGo->SetLayer(layer);
    labelGo->GetTransform()->SetLocalPosition({0.2f, 0.0f, 0.0f});
    auto* label = labelGo->AddComponent<eng::TextMesh>();
    label->Style().bold = true;
    label->Style().outlineWidth = 2.0f;
    label->Style().outlineColor = eng::Color::Hex(0x2B1B10);
    label->SetCharacterSize(24.0f / 26.0f);
    label->SetSortingLayerName(sortingLayer);
    label->SetSortingOrder(order + 1);
    labelGo->SetActive(false);
    // The animator and the relay share the dev object, because the relay receives the events of
    // the animator beside it, and the curves' empty path targets that same object. The behaviour
    // sits on the parent, which stays active when dev is switched off.
    auto* animator = parts[1]->AddComponent<eng::Animator>(XBookRDBehaviour::DevController());
    auto* relay = parts[1]->AddComponent<XAnimatorEvent>();
    auto* behaviour = display->AddComponent<XBookRDBehaviour>();
    behaviour->SetUp(parts[0], parts[1], parts[2], animator, relay);
    // Runs a first refresh in state None, which hides the badge and the label.
    behaviour->SetBadge(backRenderer, label);
}

void XFurnitureDecorators::DecorateTeacher(eng::GameObject* root, const json&, const std::string&) {
    root->AddComponent<XTeacherBehaviour>();
}
