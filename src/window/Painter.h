#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include "engine/Math.h"

namespace window {

class TextCache;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// 8-bit RGBA packed as 0xRRGGBBAA, the text cache's key.
uint32_t PackColour(engine::Color c);

// The 2D primitives every layer of a frame is drawn with, on one SDL renderer, in SDL's screen
// pixels (y downward). Untextured shapes are gathered into one geometry batch that is sent
// before anything else is drawn, so a frame of many small shapes costs a few calls.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextCache* texts) : m_renderer(renderer), m_texts(texts) {}

    SDL_Renderer* renderer() const { return m_renderer; }
    TextCache* texts() const { return m_texts; }

    void Clear(engine::Color c);
    // Multiplies the alpha of everything drawn after it (a canvas group's alpha).
    void SetAlpha(float alpha) { m_alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    float alpha() const { return m_alpha; }
    // Draws only inside the rectangle from now on; none draws everywhere again.
    void SetClip(std::optional<SDL_Rect> clip);

    void FillRect(SDL_FRect r, engine::Color c);
    void OutlineRect(SDL_FRect r, engine::Color c, float thickness = 1);
    // A convex polygon, its corners in order.
    void FillConvex(std::span<const SDL_FPoint> corners, engine::Color c);
    void FillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, engine::Color colour);
    void Disc(SDL_FPoint centre, float radius, engine::Color c);
    void Ellipse(SDL_FPoint centre, float rx, float ry, engine::Color c);
    void Ring(SDL_FPoint centre, float radius, float thickness, engine::Color c);
    void Line(SDL_FPoint a, SDL_FPoint b, float thickness, engine::Color c);
    // An elliptical pie over the fraction of a full turn, from `start` turns clockwise from
    // the top, going clockwise or not.
    void Pie(SDL_FPoint centre, float rx, float ry, float start, float fraction, bool clockwise, engine::Color c);

    // Text in a box, aligned, in lines of colour spans (rich-text colour tags when richText).
    // Returns the drawn text's bounding box.
    SDL_Rect Text(const std::string& text, SDL_FRect box, int pixelSize, engine::Color c, HAlign h = HAlign::Left,
                  VAlign v = VAlign::Top, bool richText = true);
    // One line at a point, without tag parsing: a cached label drawn as it is.
    void Label(const std::string& text, float x, float y, int pixelSize, engine::Color c);

    // Sends the gathered shapes; the frame's end and every texture draw call it.
    void Flush();

private:
    SDL_Color Colour(engine::Color c) const;
    std::vector<SDL_Vertex> m_batch;
    SDL_Renderer* m_renderer;
    TextCache* m_texts;
    float m_alpha = 1;
};

} // namespace window
