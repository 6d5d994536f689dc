/*
 * Builds a clip out of curve, sprite and event tracks, and poses an object tree at a given time.
 * The Add methods keep sprite keys and events in time order, which the readers of those lists
 * count on. Sample() finds each track's target by path on every call, so children may come and go
 * between frames. It neither wraps the time nor fires events: Animator does both.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <sstream>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

// Goes down one child name per path part. Empty parts are skipped, so "a//b" finds the same object
// as "a/b"; a missing child ends the walk with null.
GameObject* Resolve(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->GetTransform();
    std::stringstream ss(path);
    std::string part;
    while (t && std::getline(ss, part, '/')) {
        if (!part.empty()) t = t->FindChild(part);
    }
    return t ? t->GetGameObject() : nullptr;
}

// Relies on the enum order: the four colour channels come last, so a new property that is not a
// colour must go before ColorR.
bool IsColor(AnimProperty p) { return p >= AnimProperty::ColorR; }

} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : m_Name(std::move(name)), m_Length(length < 0.0f ? 0.0f : length), m_Loop(loop) {}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimProperty property, AnimationCurve curve) {
    m_Curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddSprites(std::string path, std::vector<SpriteKey> keys) {
    // The sort is stable, so keys with equal times keep the order given, and Sample() then shows
    // the last of them.
    std::stable_sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    m_Sprites.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound puts an event after those with the same time, so events at one time fire in the
    // order they were added.
    auto it = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(it, std::move(event));
    return *this;
}

bool AnimationClip::PropertyFromName(const std::string& name, AnimProperty& out) {
    static const std::pair<const char*, AnimProperty> NAMES[] = {
        {"positionX", AnimProperty::PositionX}, {"positionY", AnimProperty::PositionY},
        {"scaleX", AnimProperty::ScaleX},       {"scaleY", AnimProperty::ScaleY},
        {"rotation", AnimProperty::Rotation},   {"colorR", AnimProperty::ColorR},
        {"colorG", AnimProperty::ColorG},       {"colorB", AnimProperty::ColorB},
        {"colorA", AnimProperty::ColorA},
    };
    // Names must match exactly, case included; on failure out is left as it was.
    for (const auto& [n, p] : NAMES) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

void AnimationClip::Sample(GameObject* root, float time) const {
    if (!root) return;
    for (const CurveTrack& track : m_Curves) {
        GameObject* go = Resolve(root, track.path);
        if (!go) continue;
        float v = track.curve.Evaluate(time);
        Transform* t = go->GetTransform();
        switch (track.property) {
        case AnimProperty::PositionX: {
            // Reads the whole vector and changes one axis, so that separate X and Y tracks on one
            // object do not undo each other.
            Vec3 p = t->GetLocalPosition();
            p.x = v;
            t->SetLocalPosition(p);
            break;
        }
        case AnimProperty::PositionY: {
            Vec3 p = t->GetLocalPosition();
            p.y = v;
            t->SetLocalPosition(p);
            break;
        }
        case AnimProperty::ScaleX: {
            Vec3 s = t->GetLocalScale();
            s.x = v;
            t->SetLocalScale(s);
            break;
        }
        case AnimProperty::ScaleY: {
            Vec3 s = t->GetLocalScale();
            s.y = v;
            t->SetLocalScale(s);
            break;
        }
        case AnimProperty::Rotation:
            t->SetLocalRotation(v);
            break;
        default:
            break;
        }
        // Colour needs both hooks, since one channel is changed in the colour read back from the
        // object.
        if (IsColor(track.property) && AnimationBindings::GetColor() && AnimationBindings::SetColor()) {
            std::optional<Color> c = AnimationBindings::GetColor()(go);
            if (!c) continue;
            switch (track.property) {
            case AnimProperty::ColorR:
                c->r = v;
                break;
            case AnimProperty::ColorG:
                c->g = v;
                break;
            case AnimProperty::ColorB:
                c->b = v;
                break;
            default:
                c->a = v;
                break;
            }
            AnimationBindings::SetColor()(go, *c);
        }
    }
    if (!AnimationBindings::SetSprite()) return;
    for (const SpriteTrack& track : m_Sprites) {
        if (track.keys.empty()) continue;
        GameObject* go = Resolve(root, track.path);
        if (!go) continue;
        // The last key at or before the time (the first key before it starts).
        const SpriteKey* key = &track.keys.front();
        // With keys at 0, 0.1 and 0.2, a time of 0.15 ends on the key at 0.1.
        for (const SpriteKey& k : track.keys) {
            if (k.time <= time) key = &k;
        }
        AnimationBindings::SetSprite()(go, key->sprite);
    }
}

} // namespace eng
