// An animation clip: keyframed curves on properties of an object or of its children (local
// position x/y, scale x/y, rotation, colour channels), sprite changes at times, and named
// animation events at times. Shared read-only by the controllers and animators that use it.
// Colour and sprite changes go through AnimationBindings (the renderer installs them). Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace eng {

class GameObject;

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, ColorR, ColorG, ColorB, ColorA };

// What an animation event delivers: the name of the operation to run and its arguments.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

class AnimationClip {
public:
    struct CurveTrack {
        std::string path; // "" the animator's object, "a/b" a descendant by names
        AnimProperty property;
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time;
        std::string sprite;
    };
    struct SpriteTrack {
        std::string path;
        std::vector<SpriteKey> keys;
    };

    AnimationClip(std::string name, float length, bool loop);

    AnimationClip& AddCurve(std::string path, AnimProperty property, AnimationCurve curve);
    AnimationClip& AddSprites(std::string path, std::vector<SpriteKey> keys);
    AnimationClip& AddEvent(AnimationEvent event);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool IsLoop() const { return m_Loop; }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }
    const std::vector<CurveTrack>& Curves() const { return m_Curves; }

    // Puts every animated property of root's subtree at the pose of `time` (seconds in the clip).
    void Sample(GameObject* root, float time) const;

    static bool PropertyFromName(const std::string& name, AnimProperty& out);

private:
    std::string m_Name;
    float m_Length;
    bool m_Loop;
    std::vector<CurveTrack> m_Curves;
    std::vector<SpriteTrack> m_Sprites;
    std::vector<AnimationEvent> m_Events; // in time order
};

} // namespace eng
