/*
 * Draws 2D calls into a software surface and, for a recorded frame, redraws only what changed.
 * BeginFrame opens the recording, the draw methods turn their arguments into commands that Submit
 * clips and stores, and EndFrame compares them with the previous frame's list, collects the
 * differing rectangles and replays the commands inside them through Execute. The result is then
 * copied to the window if there is one. Outside a recording Submit executes at once, and Clear and
 * Present bracket such drawing. Both ways share the clip stack, and InitHeadless or InitWindow
 * must succeed before anything is drawn.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

namespace eng {

// One draw call as it reaches SDL. Two equal commands draw the same pixels on the same pixels:
// every field that SDL reads is here (textures are never redrawn in place, and a freed texture
// makes the next frame whole, so an address stands for one picture).
struct Renderer::Command {
    // The kind decides which fields count: Copy uses idst and, with hasSrc, src; CopyEx uses dst,
    // angle and flip; Fill uses dst and rgba; Custom uses only its index.
    enum class Kind : uint8_t { Copy, CopyEx, Fill, Custom };
    Kind kind = Kind::Copy;
    uint8_t blend = 0;
    uint8_t flip = 0;
    bool hasSrc = false;
    bool clipped = false;
    // Scaled or rotated copies sample from where the clipped rectangle starts, so they are only
    // drawn exactly when nothing but their own clip cuts them: damage that touches one grows to
    // hold all of it.
    bool drawWhole = false;
    Uint8 rgba[4] = {0, 0, 0, 0};
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    SDL_Rect idst{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    float angle = 0.0f;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Rect bounds{0, 0, 0, 0}; // the pixels it may touch, inside its clip
    // Index into both g_Customs and g_CustomClips, which grow together; -1 for the other kinds.
    int custom = -1;

    bool operator==(const Command& o) const {
        auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
        };
        // A custom call is never equal, not even to itself, because what its callback will draw
        // cannot be compared.
        return kind == o.kind && kind != Kind::Custom && blend == o.blend && flip == o.flip && hasSrc == o.hasSrc &&
               clipped == o.clipped && std::memcmp(rgba, o.rgba, 4) == 0 && texture == o.texture && same(src, o.src) &&
               same(idst, o.idst) && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
               angle == o.angle && same(clip, o.clip) && same(bounds, o.bounds);
    }
};

namespace {
// Clamps first, so out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

std::vector<Renderer::Command> g_Frame;    // being recorded
std::vector<Renderer::Command> g_Previous; // the last frame drawn
std::vector<std::function<void()>> g_Customs;
std::vector<std::vector<float>> g_CustomClips; // the clip stack (x, y, w, h each) of each custom call

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
// Edges are half-open: rectangles that merely touch, such as x 0 to 10 and x 10 to 15, do not
// overlap.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
// Disjoint inputs give a zero width or height, never a negative one, so Empty recognises the
// result.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
// Widened before multiplying, so the product is computed in 64 bits.
int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// The changed areas of a frame: a few rectangles, merged when they overlap or when there are
// too many (the pair whose union wastes least goes first).
class DamageList {
public:
    static constexpr size_t MAX_RECTS = 12;
    void Add(SDL_Rect r) {
        if (Empty(r)) return;
        m_Rects.push_back(r);
        Normalise();
    }
    // Grows every rectangle that cuts into r to hold all of r.
    bool GrowOver(const SDL_Rect& r) {
        bool grown = false;
        for (SDL_Rect& d : m_Rects) {
            if (Overlap(d, r) && !Contains(d, r)) {
                d = Union(d, r);
                grown = true;
            }
        }
        // Merging waits until the loop is over, because it erases elements of the vector being
        // walked.
        if (grown) Normalise();
        return grown;
    }
    const std::vector<SDL_Rect>& Rects() const { return m_Rects; }
    // A plain sum is exact because Normalise leaves no two rectangles overlapping, so no pixel
    // counts twice.
    int64_t Pixels() const {
        int64_t n = 0;
        for (const SDL_Rect& r : m_Rects) n += Area(r);
        return n;
    }
    void Clip(const SDL_Rect& screen) {
        for (SDL_Rect& r : m_Rects) r = Intersect(r, screen);
        std::erase_if(m_Rects, [](const SDL_Rect& r) { return Empty(r); });
    }

private:
    // Restores the list's two rules after a change: no two rectangles overlap, and there are at
    // most MAX_RECTS. The scan starts again after each merge, since the larger union may now reach
    // a rectangle that was already checked.
    void Normalise() {
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < m_Rects.size() && !merged; ++i)
                for (size_t j = i + 1; j < m_Rects.size() && !merged; ++j)
                    if (Overlap(m_Rects[i], m_Rects[j])) {
                        m_Rects[i] = Union(m_Rects[i], m_Rects[j]);
                        m_Rects.erase(m_Rects.begin() + static_cast<long>(j));
                        merged = true;
                    }
        }
        while (m_Rects.size() > MAX_RECTS) {
            size_t bi = 0, bj = 1;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < m_Rects.size(); ++i)
                for (size_t j = i + 1; j < m_Rects.size(); ++j) {
                    // The pixels a union adds that neither part needed. Two 10x10 squares side by
                    // side waste 200 - 100 - 100 = 0; with a gap of 80 between them the union is
                    // 100x10 and wastes 800.
                    int64_t waste = Area(Union(m_Rects[i], m_Rects[j])) - Area(m_Rects[i]) - Area(m_Rects[j]);
                    if (waste < best) {
                        best = waste;
                        bi = i;
                        bj = j;
                    }
                }
            m_Rects[bi] = Union(m_Rects[bi], m_Rects[bj]);
            m_Rects.erase(m_Rects.begin() + static_cast<long>(bj));
            // The union may overlap a third rectangle, so the first rule is applied again. Each
            // merge shortens the list, which bounds the recursion.
            Normalise();
        }
    }
    std::vector<SDL_Rect> m_Rects;
};
} // namespace

bool Renderer::InitHeadless(int width, int height) {
    // Starting again first releases the earlier surface, renderer and cached textures, so a second
    // call does not leak them.
    Shutdown();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return FailSoft(false, "renderer: SDL video init failed: {}", SDL_GetError());
    }
    s_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s_Surface) {
        return FailSoft(false, "renderer: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
    }
    // The renderer draws straight into s_Surface, so the surface must exist first and outlive it.
    s_Renderer = SDL_CreateSoftwareRenderer(s_Surface);
    if (!s_Renderer) {
        ErrorLog("renderer: cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(s_Surface);
        s_Surface = nullptr;
        return false;
    }
    // Fills take their blending from this draw mode; without it a translucent FillRect would
    // overwrite what lies below.
    SDL_SetRenderDrawBlendMode(s_Renderer, SDL_BLENDMODE_BLEND);
    s_Width = width;
    s_Height = height;
    return true;
}

bool Renderer::InitWindow(SDL_Window* window, int logicalWidth, int logicalHeight) {
    // The window shows the same software-rendered picture as headless runs, scaled once per
    // frame into the window (letterboxed): one scaled copy instead of scaling every sprite.
    if (!InitHeadless(logicalWidth, logicalHeight)) return false;
    // Set only after InitHeadless, whose call to Shutdown clears the window pointer.
    s_Window = window;
    return true;
}

// Works out where the picture sits in the window: the smaller of the two scales fits it whole and
// the rest is split into equal bars. A 1920x1080 picture in a 1600x1200 window scales by 0.833 to
// 1600x900, with 150 pixels above and below.
void Renderer::WindowResized() {
    if (!s_Window) return;
    // Makes the next EndFrame copy the whole picture even if no draw call changed.
    s_PresentWhole = true;
    int w = 0, h = 0;
    SDL_GetWindowSize(s_Window, &w, &h);
    float k = std::min(static_cast<float>(w) / s_Width, static_cast<float>(h) / s_Height);
    int dw = std::max(1, static_cast<int>(std::lround(s_Width * k))),
        dh = std::max(1, static_cast<int>(std::lround(s_Height * k)));
    s_Letterbox[0] = (w - dw) / 2;
    s_Letterbox[1] = (h - dh) / 2;
    s_Letterbox[2] = dw;
    s_Letterbox[3] = dh;
}

// Undoes the letterbox: with a 1920x1080 picture shown at 1600x900 below a 150 pixel bar, window
// point (800, 600) becomes (960, 540). Points on the bars give values outside the picture, here y
// = -180 for the window's top edge. Before a letterbox is known the point comes back unchanged.
Vec2 Renderer::WindowToLogical(int x, int y) {
    if (!s_Window || s_Letterbox[2] <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {(x - s_Letterbox[0]) * static_cast<float>(s_Width) / s_Letterbox[2],
            (y - s_Letterbox[1]) * static_cast<float>(s_Height) / s_Letterbox[3]};
}

void Renderer::PresentToWindow() {
    SDL_Surface* ws = SDL_GetWindowSurface(s_Window);
    if (!ws) return;
    // The letterbox is computed on the first present if no resize has done it yet.
    if (s_Letterbox[2] <= 0) WindowResized();
    SDL_Rect dst{s_Letterbox[0], s_Letterbox[1], s_Letterbox[2], s_Letterbox[3]};
    // The picture must replace the window's old pixels; with blending on, its alpha channel would
    // mix the two.
    SDL_SetSurfaceBlendMode(s_Surface, SDL_BLENDMODE_NONE);
    if (dst.w == ws->w && dst.h == ws->h && dst.w == s_Width && dst.h == s_Height) {
        SDL_BlitSurface(s_Surface, nullptr, ws, nullptr);
    } else {
        // The picture may not reach every edge here, so the bars are blacked out before it is
        // copied over them.
        SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
        // From cheapest to dearest: a plain copy when only the position differs, then the linear
        // stretch, which needs both surfaces in one pixel format, and a general scaled blit when
        // the formats differ.
        if (dst.w == s_Width && dst.h == s_Height)
            SDL_BlitSurface(s_Surface, nullptr, ws, &dst);
        else if (ws->format->format == s_Surface->format->format)
            SDL_SoftStretchLinear(s_Surface, nullptr, ws, &dst);
        else
            SDL_BlitScaled(s_Surface, nullptr, ws, &dst);
    }
    SDL_UpdateWindowSurface(s_Window);
}

void Renderer::PresentRects(const std::vector<SDL_Rect>& rects) {
    SDL_Surface* ws = SDL_GetWindowSurface(s_Window);
    if (!ws) return;
    if (s_Letterbox[2] <= 0) WindowResized();
    // Only an unscaled picture maps its changed pixels one to one onto the window's.
    if (s_Letterbox[2] != s_Width || s_Letterbox[3] != s_Height) {
        PresentToWindow();
        return;
    }
    SDL_SetSurfaceBlendMode(s_Surface, SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    for (SDL_Rect r : rects) {
        // SDL_BlitSurface writes the clipped rectangle back into dst, so the list for the window
        // update is built from r again rather than from dst.
        SDL_Rect dst{r.x + s_Letterbox[0], r.y + s_Letterbox[1], r.w, r.h};
        SDL_BlitSurface(s_Surface, &r, ws, &dst);
        out.push_back({r.x + s_Letterbox[0], r.y + s_Letterbox[1], r.w, r.h});
    }
    if (!out.empty()) SDL_UpdateWindowSurfaceRects(s_Window, out.data(), static_cast<int>(out.size()));
}

void Renderer::Shutdown() {
    // Textures belong to the renderer: the caches must let go of them first.
    SpriteCache::Clear();
    TextRenderer::ClearCache();
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into.
    if (s_LayerTarget) SDL_DestroyTexture(s_LayerTarget);
    if (s_LayerUpload) SDL_DestroyTexture(s_LayerUpload);
    s_LayerTarget = s_LayerUpload = nullptr;
    s_InLayer = false;
    if (s_Renderer) SDL_DestroyRenderer(s_Renderer);
    if (s_Surface) SDL_FreeSurface(s_Surface);
    s_Window = nullptr;
    // A zero size marks the letterbox as unknown, so the next present computes it anew.
    s_Letterbox[2] = s_Letterbox[3] = 0;
    s_Renderer = nullptr;
    s_Surface = nullptr;
    s_Clips.clear();
    s_Recording = s_Replaying = false;
    // Nothing of the old picture survives, so the next frame is drawn and presented in full.
    s_DrawWhole = s_PresentWhole = true;
    s_Damage = FrameDamage{};
    g_Frame.clear();
    g_Previous.clear();
    g_Customs.clear();
    g_CustomClips.clear();
}

// Starts drawing at once instead of recording. A recording in progress is dropped, and EndFrame
// then returns false. The next recorded frame is drawn whole, since the surface no longer matches
// g_Previous.
void Renderer::Clear(Color c) {
    if (!s_Renderer) return;
    s_Recording = false;
    s_DrawWhole = true;
    s_Clips.clear();
    SDL_RenderSetClipRect(s_Renderer, nullptr);
    SDL_SetRenderDrawColor(s_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(s_Renderer);
    s_DrawCalls = 0;
}

void Renderer::Present() {
    if (!s_Renderer) return;
    // Flushes the drawing SDL may still have queued, so it must come before the surface is copied
    // to the window.
    SDL_RenderPresent(s_Renderer);
    if (s_Window) PresentToWindow();
    ++s_FrameIndex;
    SpriteCache::EndFrame();
}

// Nothing is drawn until EndFrame; the calls made in between are only stored. g_Previous is kept,
// because it describes what the surface shows now and is what the new list is compared with.
void Renderer::BeginFrame(Color background) {
    if (!s_Renderer) return;
    s_Clips.clear();
    g_Frame.clear();
    g_Customs.clear();
    g_CustomClips.clear();
    s_Background = background;
    s_DrawCalls = 0;
    s_Recording = true;
}

void Renderer::RecordCustom(std::function<void()> draw) {
    if (!s_Recording) {
        draw();
        return;
    }
    Command cmd;
    cmd.kind = Command::Kind::Custom;
    // Where the callback will draw is unknown, so it claims the whole screen.
    cmd.bounds = {0, 0, s_Width, s_Height};
    // Read before the push, so the size is the index of the element about to be added.
    cmd.custom = static_cast<int>(g_Customs.size());
    g_Customs.push_back(std::move(draw));
    // The whole stack is copied because the callback runs in EndFrame, when the caller has long
    // popped its clips.
    std::vector<float> clips;
    for (const ClipRect& c : s_Clips) clips.insert(clips.end(), {c.x, c.y, c.w, c.h});
    g_CustomClips.push_back(std::move(clips));
    g_Frame.push_back(cmd);
}

void Renderer::DrawDamage(const std::vector<SDL_Rect>& rects) {
    const Uint8 bg[3] = {ToByte(s_Background.r), ToByte(s_Background.g), ToByte(s_Background.b)};
    for (const SDL_Rect& d : rects) {
        // A clear of the changed area only (SDL's clear ignores the clip).
        SDL_RenderSetClipRect(s_Renderer, &d);
        // The background replaces the old pixels instead of blending with them; blending is
        // switched back on below for the commands.
        SDL_SetRenderDrawBlendMode(s_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(s_Renderer, bg[0], bg[1], bg[2], 255);
        SDL_RenderFillRect(s_Renderer, &d);
        SDL_SetRenderDrawBlendMode(s_Renderer, SDL_BLENDMODE_BLEND);
        // Commands are replayed in recorded order, so what covers what stays the same. One that
        // crosses two rectangles is drawn in both, yet no pixel is blended twice, because the
        // rectangles do not overlap.
        for (const Command& cmd : g_Frame)
            if (Overlap(cmd.bounds, d)) Execute(cmd, &d);
    }
}

bool Renderer::EndFrame() {
    if (!s_Renderer || !s_Recording) return false;
    s_Recording = false;
    // A custom call counts as one here; calls its callback makes during the replay are added by
    // Submit.
    s_DrawCalls = static_cast<int>(g_Frame.size());
    const SDL_Rect screen{0, 0, s_Width, s_Height};
    bool whole = s_DrawWhole || s_Background != s_LastBackground;
    // Custom calls may draw anything anywhere, so one of them is enough to redraw everything. The
    // partial path below therefore never meets a custom call in the new frame.
    for (const Command& c : g_Frame)
        if (c.kind == Command::Kind::Custom) whole = true;
    DamageList damage;
    if (!whole) {
        // Calls equal at both ends are the same picture there; in between, calls are compared
        // one to one when both frames have as many, else all of them count as changed.
        const size_t n = g_Frame.size(), m = g_Previous.size();
        // Going from A B C to A X B C gives head 1 and tail 2, leaving one new call and no old
        // one, so only X is damaged instead of everything after A.
        size_t head = 0;
        while (head < n && head < m && g_Frame[head] == g_Previous[head]) ++head;
        // The limits n - head and m - head stop the tail from running into commands the head
        // already matched.
        size_t tail = 0;
        while (tail < n - head && tail < m - head && g_Frame[n - 1 - tail] == g_Previous[m - 1 - tail]) ++tail;
        const size_t midNew = n - head - tail, midOld = m - head - tail;
        for (size_t i = 0; i < std::max(midNew, midOld); ++i) {
            const bool both = midNew == midOld;
            if (both && g_Frame[head + i] == g_Previous[head + i]) continue;
            // Both places are damaged: the new one must be drawn and the old one erased. A sprite
            // that moves by its own width thus adds two rectangles.
            if (i < midNew) damage.Add(g_Frame[head + i].bounds);
            if (i < midOld) damage.Add(g_Previous[head + i].bounds);
        }
        damage.Clip(screen);
        // Growing over one command can make a rectangle cut into another, so the search repeats
        // until a pass changes nothing. If the sixteenth pass still grows something, the frame is
        // drawn whole instead.
        for (int pass = 0; pass < 16; ++pass) {
            bool grown = false;
            for (const Command& c : g_Frame)
                if (c.drawWhole && damage.GrowOver(c.bounds)) grown = true;
            if (!grown) break;
            if (pass == 15) whole = true;
        }
        damage.Clip(screen);
        // Past most of the screen one clear and one pass cost less than many pieces.
        if (damage.Pixels() * 10 > Area(screen) * 7) whole = true;
    }
    s_Damage = FrameDamage{};
    // Tells Submit that calls made by custom callbacks belong to this frame, so they do not force
    // the next one to be drawn whole.
    s_Replaying = true;
    if (whole) {
        SDL_RenderSetClipRect(s_Renderer, nullptr);
        SDL_SetRenderDrawColor(s_Renderer, ToByte(s_Background.r), ToByte(s_Background.g), ToByte(s_Background.b), 255);
        SDL_RenderClear(s_Renderer);
        for (const Command& cmd : g_Frame) Execute(cmd, nullptr);
        s_Damage = {true, true, 0, Area(screen)};
    } else if (!damage.Rects().empty()) {
        DrawDamage(damage.Rects());
        s_Damage = {true, false, static_cast<int>(damage.Rects().size()), damage.Pixels()};
    }
    s_Replaying = false;
    s_Clips.clear();
    SDL_RenderSetClipRect(s_Renderer, nullptr);
    s_DrawWhole = false;
    s_LastBackground = s_Background;
    // The list just drawn becomes the one to compare with. Its custom commands now hold indices of
    // cleared callbacks, which is harmless: old commands are only compared or read for bounds,
    // never executed, and their full-screen bounds make the next frame whole.
    std::swap(g_Previous, g_Frame);
    g_Frame.clear();
    g_Customs.clear();
    g_CustomClips.clear();
    if (s_Damage.drawn) SDL_RenderPresent(s_Renderer);
    // An unchanged frame leaves the window alone unless a resize or a restart has asked for a full
    // copy.
    if (s_Window && (s_Damage.drawn || s_PresentWhole)) {
        if (s_Damage.whole || s_PresentWhole) {
            PresentToWindow();
        } else {
            PresentRects(damage.Rects());
        }
        s_PresentWhole = false;
    }
    ++s_FrameIndex;
    SpriteCache::EndFrame();
    return s_Damage.drawn;
}

// Returns a converted copy that the caller must free with SDL_FreeSurface, or null before
// initialisation.
SDL_Surface* Renderer::ReadPixels() {
    if (!s_Renderer || !s_Surface) return nullptr;
    return SDL_ConvertSurfaceFormat(s_Surface, SDL_PIXELFORMAT_ARGB8888, 0);
}

bool Renderer::SavePng(const std::string& path) {
    SDL_Surface* s = ReadPixels();
    if (!s) {
        return FailSoft(false, "screenshot: nothing rendered yet, {} not written", path);
    }
    int rc = IMG_SavePNG(s, path.c_str());
    // Released before the result is checked, so the failing path does not leak it.
    SDL_FreeSurface(s);
    if (rc != 0) {
        return FailSoft(false, "screenshot: cannot write {}: {}", path, IMG_GetError());
    }
    Log::Info("screenshot written to {}", path);
    return true;
}

// Returns the innermost clip in whole pixels; PushClip has already cut it to its parents, so the
// top of the stack is enough. With no clip it returns false and leaves out untouched.
bool Renderer::CurrentClip(SDL_Rect* out) {
    if (s_Clips.empty()) return false;
    const ClipRect& c = s_Clips.back();
    *out = {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), static_cast<int>(std::ceil(c.w)),
            static_cast<int>(std::ceil(c.h))};
    return true;
}

// The common gate for textures, regions and fills: it attaches the current clip, cuts the bounds
// to clip and screen, and drops what cannot be seen before it is counted or recorded. Stored
// bounds are therefore never empty and always lie on the screen.
void Renderer::Submit(Command& cmd) {
    cmd.clipped = CurrentClip(&cmd.clip);
    if (cmd.clipped) {
        if (Empty(cmd.clip)) return; // an empty clip hides everything
        cmd.bounds = Intersect(cmd.bounds, cmd.clip);
    }
    cmd.bounds = Intersect(cmd.bounds, SDL_Rect{0, 0, s_Width, s_Height});
    if (Empty(cmd.bounds)) return;
    ++s_DrawCalls;
    if (s_Recording) {
        g_Frame.push_back(cmd);
        return;
    }
    // Drawn at once: the screen no longer holds the picture a frame by changes remembers.
    if (!s_Replaying) s_DrawWhole = true;
    Execute(cmd, nullptr);
}

void Renderer::Execute(const Command& cmd, const SDL_Rect* damage) {
    if (cmd.kind == Command::Kind::Custom) {
        // Rebuilds the clip stack as it was when the call was recorded, four floats to a clip, so
        // that the callback's own pushes nest inside it.
        s_Clips.clear();
        const std::vector<float>& clips = g_CustomClips[static_cast<size_t>(cmd.custom)];
        for (size_t i = 0; i + 3 < clips.size(); i += 4)
            s_Clips.push_back({clips[i], clips[i + 1], clips[i + 2], clips[i + 3]});
        ApplyClip();
        g_Customs[static_cast<size_t>(cmd.custom)]();
        // Cleared again so that clips the callback left behind do not reach the commands after it.
        s_Clips.clear();
        ApplyClip();
        return;
    }
    SDL_Rect clip = cmd.clipped ? cmd.clip : SDL_Rect{0, 0, s_Width, s_Height};
    // Damage narrows the command's own clip and never widens it, so a partial replay cannot draw
    // outside either.
    if (damage) clip = Intersect(clip, *damage);
    if (Empty(clip)) return;
    if (cmd.clipped || damage)
        SDL_RenderSetClipRect(s_Renderer, &clip);
    else
        SDL_RenderSetClipRect(s_Renderer, nullptr);
    if (cmd.kind == Command::Kind::Fill) {
        SDL_SetRenderDrawColor(s_Renderer, cmd.rgba[0], cmd.rgba[1], cmd.rgba[2], cmd.rgba[3]);
        SDL_RenderFillRectF(s_Renderer, &cmd.dst);
        return;
    }
    // A recorded call carries the blend mode its texture had when it was recorded; the texture is
    // given back its mode of the moment afterwards, or a replay would leave it in the last call's
    // mode and the next frame would record that instead (a sprite drawn as a blended top, an
    // opaque band and a blended bottom then drew its transparent corners as holes).
    SDL_BlendMode current = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(cmd.texture, &current);
    SDL_SetTextureBlendMode(cmd.texture, static_cast<SDL_BlendMode>(cmd.blend));
    // Tint and alpha are state of the texture, which many commands may share, so they are set for
    // each draw, even to white.
    SDL_SetTextureColorMod(cmd.texture, cmd.rgba[0], cmd.rgba[1], cmd.rgba[2]);
    SDL_SetTextureAlphaMod(cmd.texture, cmd.rgba[3]);
    if (cmd.kind == Command::Kind::Copy) {
        SDL_RenderCopy(s_Renderer, cmd.texture, cmd.hasSrc ? &cmd.src : nullptr, &cmd.idst);
    } else {
        // The null centre makes SDL turn the picture about the middle of dst, which is what the
        // bounds computed in DrawTexture assume.
        SDL_RenderCopyExF(s_Renderer, cmd.texture, nullptr, &cmd.dst, cmd.angle, nullptr,
                          static_cast<SDL_RendererFlip>(cmd.flip));
    }
    SDL_SetTextureBlendMode(cmd.texture, current);
}

namespace {
// The whole pixels a float rectangle may touch, with a pixel to spare for rounding.
SDL_Rect OuterPixels(float x, float y, float w, float h) {
    // For x = 10.2 and w = 5 the left edge becomes 9 and the right edge 16 + 1 = 17, so the width
    // is 8. Bounds that are too large only cost time; too small, they would leave stale pixels.
    int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
    int x1 = static_cast<int>(std::ceil(x + w)) + 1, y1 = static_cast<int>(std::ceil(y + h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void Renderer::DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, Color tint, float angle,
                           bool flipX, bool flipY) {
    if (!s_Renderer || !texture || tint.a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    // Only an unrotated picture can be rejected by its plain rectangle, since a rotated one may
    // reach beyond it.
    if (angle == 0.0f && !Visible(x, y, w, h)) return;
    Command cmd;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    cmd.blend = static_cast<uint8_t>(blend);
    cmd.texture = texture;
    cmd.rgba[0] = ToByte(tint.r);
    cmd.rgba[1] = ToByte(tint.g);
    cmd.rgba[2] = ToByte(tint.b);
    cmd.rgba[3] = ToByte(tint.a);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    cmd.flip = static_cast<uint8_t>(flip);
    if (angle == 0.0f && flip == 0) {
        // Whole-pixel destinations keep the software renderer on its unscaled copy path.
        cmd.kind = Command::Kind::Copy;
        // Sizes round as well: a width of 0.4 becomes 0, and Submit then drops the call because
        // its bounds are empty.
        cmd.idst = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                    static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        cmd.bounds = cmd.idst;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // A size other than the texture's own means scaling, which may not be cut by damage.
        cmd.drawWhole = tw != cmd.idst.w || th != cmd.idst.h;
    } else {
        cmd.kind = Command::Kind::CopyEx;
        cmd.dst = {x, y, w, h};
        cmd.angle = angle;
        cmd.drawWhole = true;
        if (angle == 0.0f) {
            cmd.bounds = OuterPixels(x, y, w, h);
        } else {
            // The rotated box about its centre.
            const float rad = angle * 3.14159265f / 180.0f;
            // Width and height of the upright box around the turned picture: 100x50 at 90 degrees
            // has cosine 0 and sine 1, which gives 50x100. Absolute values make it hold in every
            // quadrant.
            const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
            const float bw = w * c + h * s, bh = w * s + h * c;
            cmd.bounds = OuterPixels(x + w * 0.5f - bw * 0.5f, y + h * 0.5f - bh * 0.5f, bw, bh);
            // One more pixel on each side, on top of the spare one from OuterPixels.
            cmd.bounds = {cmd.bounds.x - 1, cmd.bounds.y - 1, cmd.bounds.w + 2, cmd.bounds.h + 2};
        }
    }
    Submit(cmd);
}

void Renderer::DrawTextureRegion(SDL_Texture* texture, int sx, int sy, int sw, int sh, float x, float y, float w,
                                 float h, Color tint) {
    if (!s_Renderer || !texture || tint.a <= 0.0f || w <= 0.0f || h <= 0.0f || !Visible(x, y, w, h)) return;
    Command cmd;
    cmd.kind = Command::Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    cmd.blend = static_cast<uint8_t>(blend);
    cmd.texture = texture;
    cmd.rgba[0] = ToByte(tint.r);
    cmd.rgba[1] = ToByte(tint.g);
    cmd.rgba[2] = ToByte(tint.b);
    cmd.rgba[3] = ToByte(tint.a);
    cmd.hasSrc = true;
    cmd.src = {sx, sy, sw, sh};
    cmd.idst = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
                static_cast<int>(std::lround(h))};
    cmd.bounds = cmd.idst;
    // Compared with the source region, not the whole texture: a 16x16 tile drawn at 16x16 is
    // unscaled however large its sheet is.
    cmd.drawWhole = sw != cmd.idst.w || sh != cmd.idst.h;
    Submit(cmd);
}

void Renderer::FillRect(float x, float y, float w, float h, Color c) {
    if (!s_Renderer || c.a <= 0.0f || !Visible(x, y, w, h)) return;
    Command cmd;
    cmd.kind = Command::Kind::Fill;
    cmd.rgba[0] = ToByte(c.r);
    cmd.rgba[1] = ToByte(c.g);
    cmd.rgba[2] = ToByte(c.b);
    cmd.rgba[3] = ToByte(c.a);
    cmd.dst = {x, y, w, h};
    // The fill keeps its fractional position, so its bounds are rounded outwards. drawWhole stays
    // false because a flat colour looks the same however damage cuts it.
    cmd.bounds = OuterPixels(x, y, w, h);
    Submit(cmd);
}

// Redirects drawing to an offscreen texture until PopLayer. Layers do not nest: a second push
// returns false and leaves the first one open.
bool Renderer::PushLayer() {
    // Layers read back what was drawn: a frame being recorded draws them in a RecordCustom call.
    if (!s_Renderer || s_InLayer || s_Recording) return false;
    // Created on first use and kept for later layers until Shutdown.
    if (!s_LayerTarget) {
        s_LayerTarget =
            SDL_CreateTexture(s_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s_Width, s_Height);
        if (!s_LayerTarget) {
            return FailSoft(false, "renderer: no offscreen layer: {}", SDL_GetError());
        }
    }
    SDL_SetRenderTarget(s_Renderer, s_LayerTarget);
    // Starts fully transparent, so untouched pixels let the picture below show through when the
    // layer is drawn back.
    SDL_SetRenderDrawColor(s_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(s_Renderer);
    // SDL starts a new render target without the clip set before, so the current one is applied
    // again.
    ApplyClip();
    s_InLayer = true;
    return true;
}

SDL_Surface* Renderer::PopLayer() {
    if (!s_InLayer) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s_Width, s_Height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Must be read before the target is switched back, or the pixels would come from the main
    // picture. The caller owns the returned surface; if it could not be created the layer is still
    // closed and null is returned.
    if (out) SDL_RenderReadPixels(s_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
    SDL_SetRenderTarget(s_Renderer, nullptr);
    ApplyClip();
    s_InLayer = false;
    return out;
}

void Renderer::DrawLayer(SDL_Surface* pixels) {
    // Refused while recording: the upload texture is overwritten by every call, so a stored
    // command would later show the newest pixels instead of its own.
    if (!s_Renderer || !pixels || s_Recording) return;
    if (!s_LayerUpload) {
        s_LayerUpload =
            SDL_CreateTexture(s_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s_Width, s_Height);
        if (!s_LayerUpload) return;
        SDL_SetTextureBlendMode(s_LayerUpload, SDL_BLENDMODE_BLEND);
    }
    // Expects pixels in the format and size PopLayer returns, since the whole texture is filled
    // from them.
    SDL_UpdateTexture(s_LayerUpload, nullptr, pixels->pixels, pixels->pitch);
    DrawTexture(s_LayerUpload, 0, 0, static_cast<float>(s_Width), static_cast<float>(s_Height), Color::White());
}

void Renderer::PushClip(float x, float y, float w, float h) {
    ClipRect r{x, y, w, h};
    // A nested clip can only shrink: 50x50 at (80, 80) inside 100x100 at (0, 0) leaves 20x20. A
    // clip outside its parent becomes empty but is still pushed, so that each PopClip matches its
    // PushClip.
    if (!s_Clips.empty()) {
        const ClipRect& p = s_Clips.back();
        float x0 = std::max(r.x, p.x), y0 = std::max(r.y, p.y);
        float x1 = std::min(r.x + r.w, p.x + p.w), y1 = std::min(r.y + r.h, p.y + p.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    s_Clips.push_back(r);
    ApplyClip();
}

void Renderer::PopClip() {
    // A pop on an empty stack is ignored, and ApplyClip then lifts the SDL clip.
    if (!s_Clips.empty()) s_Clips.pop_back();
    ApplyClip();
}

// An early test against the innermost clip, or the screen when there is none, that saves building
// a command. An empty clip makes everything invisible.
bool Renderer::Visible(float x, float y, float w, float h) {
    float cx = 0, cy = 0, cw = static_cast<float>(s_Width), ch = static_cast<float>(s_Height);
    if (!s_Clips.empty()) {
        cx = s_Clips.back().x;
        cy = s_Clips.back().y;
        cw = s_Clips.back().w;
        ch = s_Clips.back().h;
    }
    return x < cx + cw && x + w > cx && y < cy + ch && y + h > cy && cw > 0 && ch > 0;
}

void Renderer::ApplyClip() {
    // A recorded call carries its clip; the SDL clip is set when it is drawn.
    if (!s_Renderer || s_Recording) return;
    if (s_Clips.empty()) {
        SDL_RenderSetClipRect(s_Renderer, nullptr);
        return;
    }
    const ClipRect& c = s_Clips.back();
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)), static_cast<int>(std::ceil(c.w)),
               static_cast<int>(std::ceil(c.h))};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1}; // an empty clip must hide everything, not nothing
    SDL_RenderSetClipRect(s_Renderer, &r);
}

} // namespace eng
