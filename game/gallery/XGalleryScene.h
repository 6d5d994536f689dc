// The widget gallery: one scene that shows every UI and world primitive in the house style, with
// Chinese text and emoji, built from the "atlas/ui_gallery" atlas. It is the visual fixture of the
// renderer (screenshots, benchmark). Needs no game rules. Main thread only.
#pragma once
#include <string>

namespace eng {
class GameObject;
}

class XGalleryScene {
public:
    static constexpr const char* SCENE_NAME = "gallery";
    static constexpr const char* ATLAS = "atlas/ui_gallery";
    // Registers the scene builder under SCENE_NAME.
    static void Register();
    // Builds the gallery into the active scene (the scene builder calls it; benchmarks too).
    static void Build();
};
