// The drawing target of the game: a software renderer over a memory surface of the logical
// size; in window mode each presented frame is copied (scaled and letterboxed when the window has
// another size) into the window, so windows and headless runs show the same picture. Draw calls take screen pixels with
// the origin at the top left. Owned by the platform set-up (or a test fixture); main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

// What a frame drawn by changes redrew.
struct FrameDamage {
    bool drawn = false; // something was drawn and presented
    bool whole = false; // the whole frame was drawn
    int rects = 0;      // rectangles redrawn (0 when whole)
    int64_t pixels = 0; // pixels redrawn
};

class Renderer {
public:
    // Headless: a software renderer into a width x height surface. Returns false (and logs) when
    // SDL cannot make one.
    static bool InitHeadless(int width, int height);
    // Window: an SDL renderer on the window, drawing at the logical size and letterboxing it.
    static bool InitWindow(SDL_Window* window, int logicalWidth, int logicalHeight);
    // The window's size changed: letterbox the logical picture into it.
    static void WindowResized();
    static void Shutdown();
    static bool IsReady() { return s_Renderer != nullptr; }
    static bool IsHeadless() { return s_Window == nullptr; }
    // Window pixel coordinates (top-left origin) to logical screen pixels (top-left origin).
    static Vec2 WindowToLogical(int x, int y);
    static SDL_Renderer* Sdl() { return s_Renderer; }
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }

    // Immediate drawing (tests, one-off pictures): the next frame drawn by changes is then drawn
    // whole, since these pixels are not what it remembers.
    static void Clear(Color color);
    static void Present();

    // A frame drawn by what changed: between BeginFrame and EndFrame draw calls are recorded, not
    // drawn. EndFrame compares them with the calls of the last frame it drew and redraws only the
    // pixels under calls that differ (none when nothing changed), then presents only those. The
    // picture is the one a whole redraw makes: a pixel no changed call touches is drawn by the
    // very same calls as before. Returns whether anything was drawn.
    static void BeginFrame(Color background);
    static bool EndFrame();
    static bool IsRecording() { return s_Recording; }
    // Records a call that draws through offscreen layers (soft masks): run in drawing order with
    // the clip of this point when the frame is drawn, which is then drawn whole.
    static void RecordCustom(std::function<void()> draw);
    // The next frame is drawn and presented whole (textures were freed and their addresses may
    // come back with other pictures; the whole-frame benchmarks).
    static void InvalidateAll() { s_DrawWhole = true; }
    // The window lost its picture (exposed, resized, restored): present all of it again.
    static void InvalidateWindow() { s_PresentWhole = true; }
    // What the last EndFrame drew (tests and the benchmarks read it).
    static const FrameDamage& LastDamage() { return s_Damage; }
    // Copies the last drawn frame (logical size) into a new surface the caller frees.
    static SDL_Surface* ReadPixels();
    static bool SavePng(const std::string& path);

    // dst in screen pixels; tint multiplies colour and alpha. angle in degrees, clockwise.
    static void DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, Color tint, float angle = 0.0f,
                            bool flipX = false, bool flipY = false);
    static void DrawTextureRegion(SDL_Texture* texture, int sx, int sy, int sw, int sh, float x, float y, float w,
                                  float h, Color tint);
    static void FillRect(float x, float y, float w, float h, Color color);

    // Nested clipping rectangles in screen pixels; each push intersects with the current one.
    static void PushClip(float x, float y, float w, float h);
    static void PopClip();
    // False when the rectangle lies wholly outside the current clip (nothing to draw).
    static bool Visible(float x, float y, float w, float h);

    // Redirects drawing into a transparent screen-sized layer (one level; false when already
    // redirected or unsupported). PopLayer returns its pixels (caller frees) and draws to the
    // screen again; DrawLayer composes such pixels back over the screen.
    static bool PushLayer();
    static SDL_Surface* PopLayer();
    static void DrawLayer(SDL_Surface* pixels);

    // Draw calls issued since the last Clear (the debug overlay shows them).
    static int DrawCalls() { return s_DrawCalls; }
    // Frames presented since start-up; caches use it to age out unused entries.
    static int64_t FrameIndex() { return s_FrameIndex; }

    struct Command;

private:
    struct ClipRect {
        float x, y, w, h;
    };
    static void ApplyClip();
    static bool CurrentClip(SDL_Rect* out);
    static void Submit(Command& cmd);
    static void Execute(const Command& cmd, const SDL_Rect* damage);
    static void DrawDamage(const std::vector<SDL_Rect>& rects);
    static inline bool s_Recording = false;
    static inline bool s_Replaying = false;
    static inline bool s_DrawWhole = true;
    static inline bool s_PresentWhole = true;
    static inline Color s_Background;
    static inline Color s_LastBackground;
    static inline FrameDamage s_Damage;
    static void PresentToWindow();
    static void PresentRects(const std::vector<SDL_Rect>& rects);
    static inline SDL_Window* s_Window = nullptr;
    static inline SDL_Texture* s_LayerTarget = nullptr;
    static inline SDL_Texture* s_LayerUpload = nullptr;
    static inline bool s_InLayer = false;
    static inline int s_Letterbox[4] = {0, 0, 0, 0};
    static inline SDL_Renderer* s_Renderer = nullptr;
    static inline SDL_Surface* s_Surface = nullptr;
    static inline int s_Width = 0;
    static inline int s_Height = 0;
    static inline int s_DrawCalls = 0;
    static inline int64_t s_FrameIndex = 0;
    static inline std::vector<ClipRect> s_Clips;
};

} // namespace eng
