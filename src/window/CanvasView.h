#pragma once
#include <optional>

#include <SDL2/SDL_rect.h>

#include "engine/ui/core/Rect.h"

namespace engine {
class Graphic;
class Image;
class Text;
class UiSystem;
} // namespace engine

namespace window {

class Painter;

// Draws the engine's canvases as the UI pass left them, in its draw list's order (camera
// canvases back to front, then overlays by sorting order): each graphic at its screen rect,
// in its colour times its selectable tint (a disabled button comes out greyed), times the
// alpha of the canvas groups above it, clipped to the masks above it (scroll views' viewports).
// Images without art are a filled rectangle in their colour with the sprite's name; filled
// images a bar or a pie of their fill amount; texts through SDL_ttf with colour spans.
class CanvasView {
public:
    void Draw(Painter& painter, engine::UiSystem& ui, int screenHeight);

    // A rect of the engine's screen (lower-left origin, y up) in SDL's pixels (y down).
    static SDL_FRect ToSdl(const engine::Rect& r, int screenHeight) {
        return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
    }

private:
    void DrawImage(Painter& painter, const engine::Image& image, SDL_FRect box, float alpha);
    void DrawText(Painter& painter, const engine::Text& text, SDL_FRect box, float alpha);
    void DrawMesh(Painter& painter, const engine::Graphic& graphic, SDL_FRect box, float alpha);
    void Clip(Painter& painter, std::optional<SDL_Rect> clip);

    std::optional<SDL_Rect> m_clip;
};

} // namespace window
