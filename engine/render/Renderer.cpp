#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRenderer.h"

namespace eng {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
} // namespace

bool Renderer::InitHeadless(int width, int height) {
    Shutdown();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return FailSoft(false, "renderer: SDL video init failed: {}", SDL_GetError());
    }
    s_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s_Surface) {
        return FailSoft(false, "renderer: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
    }
    s_Renderer = SDL_CreateSoftwareRenderer(s_Surface);
    if (!s_Renderer) {
        ErrorLog("renderer: cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(s_Surface);
        s_Surface = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(s_Renderer, SDL_BLENDMODE_BLEND);
    s_Width = width;
    s_Height = height;
    return true;
}

bool Renderer::InitWindow(SDL_Window* window, int logicalWidth, int logicalHeight) {
    // The window shows the same software-rendered picture as headless runs, scaled once per
    // frame into the window (letterboxed): one scaled copy instead of scaling every sprite.
    if (!InitHeadless(logicalWidth, logicalHeight)) return false;
    s_Window = window;
    return true;
}

void Renderer::WindowResized() {
    if (!s_Window) return;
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

Vec2 Renderer::WindowToLogical(int x, int y) {
    if (!s_Window || s_Letterbox[2] <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {(x - s_Letterbox[0]) * static_cast<float>(s_Width) / s_Letterbox[2],
            (y - s_Letterbox[1]) * static_cast<float>(s_Height) / s_Letterbox[3]};
}

void Renderer::PresentToWindow() {
    SDL_Surface* ws = SDL_GetWindowSurface(s_Window);
    if (!ws) return;
    if (s_Letterbox[2] <= 0) WindowResized();
    SDL_Rect dst{s_Letterbox[0], s_Letterbox[1], s_Letterbox[2], s_Letterbox[3]};
    SDL_SetSurfaceBlendMode(s_Surface, SDL_BLENDMODE_NONE);
    if (dst.w == ws->w && dst.h == ws->h && dst.w == s_Width && dst.h == s_Height) {
        SDL_BlitSurface(s_Surface, nullptr, ws, nullptr);
    } else {
        SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
        if (dst.w == s_Width && dst.h == s_Height)
            SDL_BlitSurface(s_Surface, nullptr, ws, &dst);
        else if (ws->format->format == s_Surface->format->format)
            SDL_SoftStretchLinear(s_Surface, nullptr, ws, &dst);
        else
            SDL_BlitScaled(s_Surface, nullptr, ws, &dst);
    }
    SDL_UpdateWindowSurface(s_Window);
}

void Renderer::Shutdown() {
    // Textures belong to the renderer: the caches must let go of them first.
    SpriteCache::Clear();
    TextRenderer::ClearCache();
    if (s_LayerTarget) SDL_DestroyTexture(s_LayerTarget);
    if (s_LayerUpload) SDL_DestroyTexture(s_LayerUpload);
    s_LayerTarget = s_LayerUpload = nullptr;
    s_InLayer = false;
    if (s_Renderer) SDL_DestroyRenderer(s_Renderer);
    if (s_Surface) SDL_FreeSurface(s_Surface);
    s_Window = nullptr;
    s_Letterbox[2] = s_Letterbox[3] = 0;
    s_Renderer = nullptr;
    s_Surface = nullptr;
    s_Clips.clear();
}

void Renderer::Clear(Color c) {
    if (!s_Renderer) return;
    s_Clips.clear();
    SDL_RenderSetClipRect(s_Renderer, nullptr);
    SDL_SetRenderDrawColor(s_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(s_Renderer);
    s_DrawCalls = 0;
}

void Renderer::Present() {
    if (!s_Renderer) return;
    SDL_RenderPresent(s_Renderer);
    if (s_Window) PresentToWindow();
    ++s_FrameIndex;
    SpriteCache::EndFrame();
}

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
    SDL_FreeSurface(s);
    if (rc != 0) {
        return FailSoft(false, "screenshot: cannot write {}: {}", path, IMG_GetError());
    }
    Log::Info("screenshot written to {}", path);
    return true;
}

void Renderer::DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, Color tint, float angle,
                           bool flipX, bool flipY) {
    if (!s_Renderer || !texture || tint.a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
    if (angle == 0.0f && !Visible(x, y, w, h)) return;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    SDL_FRect dst{x, y, w, h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.0f && flip == 0) {
        // Whole-pixel destinations keep the software renderer on its unscaled copy path.
        SDL_Rect idst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                      static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        SDL_RenderCopy(s_Renderer, texture, nullptr, &idst);
    } else {
        SDL_RenderCopyExF(s_Renderer, texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    ++s_DrawCalls;
}

void Renderer::DrawTextureRegion(SDL_Texture* texture, int sx, int sy, int sw, int sh, float x, float y, float w,
                                 float h, Color tint) {
    if (!s_Renderer || !texture || tint.a <= 0.0f || w <= 0.0f || h <= 0.0f || !Visible(x, y, w, h)) return;
    SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
    SDL_Rect src{sx, sy, sw, sh};
    SDL_Rect idst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
                  static_cast<int>(std::lround(h))};
    SDL_RenderCopy(s_Renderer, texture, &src, &idst);
    ++s_DrawCalls;
}

void Renderer::FillRect(float x, float y, float w, float h, Color c) {
    if (!s_Renderer || c.a <= 0.0f || !Visible(x, y, w, h)) return;
    SDL_SetRenderDrawColor(s_Renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(s_Renderer, &r);
    ++s_DrawCalls;
}

bool Renderer::PushLayer() {
    if (!s_Renderer || s_InLayer) return false;
    if (!s_LayerTarget) {
        s_LayerTarget =
            SDL_CreateTexture(s_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s_Width, s_Height);
        if (!s_LayerTarget) {
            return FailSoft(false, "renderer: no offscreen layer: {}", SDL_GetError());
        }
    }
    SDL_SetRenderTarget(s_Renderer, s_LayerTarget);
    SDL_SetRenderDrawColor(s_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(s_Renderer);
    ApplyClip();
    s_InLayer = true;
    return true;
}

SDL_Surface* Renderer::PopLayer() {
    if (!s_InLayer) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s_Width, s_Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_RenderReadPixels(s_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
    SDL_SetRenderTarget(s_Renderer, nullptr);
    ApplyClip();
    s_InLayer = false;
    return out;
}

void Renderer::DrawLayer(SDL_Surface* pixels) {
    if (!s_Renderer || !pixels) return;
    if (!s_LayerUpload) {
        s_LayerUpload =
            SDL_CreateTexture(s_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s_Width, s_Height);
        if (!s_LayerUpload) return;
        SDL_SetTextureBlendMode(s_LayerUpload, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(s_LayerUpload, nullptr, pixels->pixels, pixels->pitch);
    DrawTexture(s_LayerUpload, 0, 0, static_cast<float>(s_Width), static_cast<float>(s_Height), Color::White());
}

void Renderer::PushClip(float x, float y, float w, float h) {
    ClipRect r{x, y, w, h};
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
    if (!s_Clips.empty()) s_Clips.pop_back();
    ApplyClip();
}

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
    if (!s_Renderer) return;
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
