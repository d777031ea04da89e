/*
 * Turns shapes and text into SDL render calls while keeping the order in which they were asked
 * for. Triangles collect in a batch, and polygons, ellipses, rings, lines and pies all reduce to
 * them. Rectangles, labels and clip changes go to SDL at once, so they flush the batch first. The
 * current alpha is applied as a shape is queued, so changing it later leaves queued shapes alone.
 */
#include "window/Painter.h"

#include <algorithm>
#include <cmath>

#include "window/RichText.h"
#include "window/TextCache.h"

namespace window {

namespace {

// Labels are cached at full opacity and faded when copied, so a fading text reuses one texture
// instead of adding one for each alpha.
engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1}; }

constexpr int kCircleSegments = 24;

struct UnitCircle {
    // One point more than there are segments: the last repeats the first, so segment i can read i
    // + 1 without wrapping.
    float x[kCircleSegments + 1], y[kCircleSegments + 1];
    UnitCircle() {
        for (int i = 0; i <= kCircleSegments; ++i) {
            const double a = 2 * M_PI * i / kCircleSegments;
            x[i] = static_cast<float>(std::cos(a));
            y[i] = static_cast<float>(std::sin(a));
        }
    }
};
const UnitCircle kCircle;

// Clamps before scaling, so colours beyond 1 saturate instead of wrapping; 0.5 gives 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

uint32_t PackColour(engine::Color c) {
    return static_cast<uint32_t>(Byte(c.r)) << 24 | static_cast<uint32_t>(Byte(c.g)) << 16 |
           static_cast<uint32_t>(Byte(c.b)) << 8 | Byte(c.a);
}

SDL_Color Painter::Colour(engine::Color c) const { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * m_alpha)}; }

void Painter::Clear(engine::Color c) {
    // Queued shapes would be covered by the clear anyway, so they are dropped unsent.
    m_batch.clear();
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(m_renderer);
}

void Painter::Flush() {
    if (m_batch.empty()) return;
    // Opaque runs go without blending: the software renderer fills those several times faster.
    // Runs keep their order, so what overlaps still covers as drawn.
    const size_t n = m_batch.size();
    for (size_t start = 0; start < n;) {
        // The three vertices of a triangle share one colour, so its first tells whether it is
        // opaque, and runs grow by whole triangles.
        const bool opaque = m_batch[start].color.a == 255;
        size_t end = start + 3;
        while (end < n && (m_batch[end].color.a == 255) == opaque) end += 3;
        SDL_SetRenderDrawBlendMode(m_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_renderer, nullptr, m_batch.data() + start, static_cast<int>(end - start), nullptr, 0);
        start = end;
    }
    // Blending is the resting state that the other draws count on.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_batch.clear();
}

void Painter::SetClip(std::optional<SDL_Rect> clip) {
    // Queued shapes belong to the old clip and must be sent before it changes.
    Flush();
    SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr);
}

void Painter::FillRect(SDL_FRect r, engine::Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_Color col = Colour(c);
    if (col.a == 0) return;
    Flush();
    SDL_SetRenderDrawColor(m_renderer, col.r, col.g, col.b, col.a);
    if (col.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(m_renderer, &r);
    if (col.a == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::OutlineRect(SDL_FRect r, engine::Color c, float t) {
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    // The sides leave out the corners the top and bottom strips already cover, or a translucent
    // outline would be darker there. A 10 by 10 box with thickness 1 gets sides 8 high.
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Painter::FillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, engine::Color colour) {
    const SDL_Color col = Colour(colour);
    if (col.a == 0) return;
    m_batch.push_back({a, col, {0, 0}});
    m_batch.push_back({b, col, {0, 0}});
    m_batch.push_back({c, col, {0, 0}});
}

void Painter::FillConvex(std::span<const SDL_FPoint> p, engine::Color c) {
    // A fan from the first corner: n corners give n - 2 triangles, and fewer than three draw
    // nothing.
    for (size_t i = 2; i < p.size(); ++i) FillTriangle(p[0], p[i - 1], p[i], c);
}

void Painter::Ellipse(SDL_FPoint o, float rx, float ry, engine::Color c) {
    if (rx <= 0 || ry <= 0) return;
    for (int i = 0; i < kCircleSegments; ++i)
        FillTriangle(o, {o.x + rx * kCircle.x[i], o.y + ry * kCircle.y[i]},
                     {o.x + rx * kCircle.x[i + 1], o.y + ry * kCircle.y[i + 1]}, c);
}

void Painter::Disc(SDL_FPoint o, float r, engine::Color c) { Ellipse(o, r, r, c); }

void Painter::Ring(SDL_FPoint o, float r, float t, engine::Color c) {
    // A thickness of the radius or more closes the hole and gives a full disc.
    const float inner = std::max(0.0f, r - t);
    for (int i = 0; i < kCircleSegments; ++i) {
        const SDL_FPoint a{o.x + r * kCircle.x[i], o.y + r * kCircle.y[i]},
            b{o.x + r * kCircle.x[i + 1], o.y + r * kCircle.y[i + 1]};
        const SDL_FPoint ai{o.x + inner * kCircle.x[i], o.y + inner * kCircle.y[i]},
            bi{o.x + inner * kCircle.x[i + 1], o.y + inner * kCircle.y[i + 1]};
        FillTriangle(a, b, bi, c);
        FillTriangle(a, bi, ai, c);
    }
}

void Painter::Line(SDL_FPoint a, SDL_FPoint b, float t, engine::Color c) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // The unit normal scaled to half the thickness, so the line is centred on its ends. From (0,
    // 0) to (10, 0) with thickness 2 the corners lie at y 1 and -1.
    const float nx = -dy / len * t * 0.5f, ny = dx / len * t * 0.5f;
    const SDL_FPoint q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    FillConvex(q, c);
}

void Painter::Pie(SDL_FPoint o, float rx, float ry, float start, float fraction, bool clockwise, engine::Color c) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0 || rx <= 0 || ry <= 0) return;
    // Twice the circle's segments for a full turn, in proportion for less: a quarter takes 12
    // steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(fraction * kCircleSegments * 2)));
    const double sign = clockwise ? 1 : -1;
    auto point = [&](double turns) {
        const double a = 2 * M_PI * (start + sign * turns);
        // Sine for x and minus cosine for y put turn 0 at the top, with y pointing down; a quarter
        // turn clockwise lands on the right.
        return SDL_FPoint{o.x + rx * static_cast<float>(std::sin(a)), o.y - ry * static_cast<float>(std::cos(a))};
    };
    SDL_FPoint prev = point(0);
    for (int i = 1; i <= steps; ++i) {
        const SDL_FPoint next = point(static_cast<double>(fraction) * i / steps);
        FillTriangle(o, prev, next, c);
        prev = next;
    }
}

void Painter::Label(const std::string& text, float x, float y, int pixelSize, engine::Color c) {
    if (!m_texts) return;
    const float alpha = c.a * m_alpha;
    const window::Label& label = m_texts->Get(text, pixelSize, PackColour(Opaque(c)));
    if (!label.texture || alpha <= 0) return;
    Flush();
    SDL_SetTextureAlphaMod(label.texture, Byte(alpha));
    // Whole pixels keep the cached texture from being resampled between them.
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(label.width),
                        static_cast<float>(label.height)};
    SDL_RenderCopyF(m_renderer, label.texture, nullptr, &dst);
}

SDL_Rect Painter::Text(const std::string& text, SDL_FRect box, int pixelSize, engine::Color c, HAlign h, VAlign v,
                       bool richText) {
    if (!m_texts || text.empty()) return {0, 0, 0, 0};
    const auto lines = RichText::Parse(text, c, richText);
    const int lineHeight = m_texts->LineHeight(pixelSize);
    const float total = static_cast<float>(lineHeight * static_cast<int>(lines.size()));
    // The block of lines is aligned as a whole: two lines of 20 in a box 100 high start 30 below
    // its top when centred.
    float y = v == VAlign::Top ? box.y : v == VAlign::Middle ? box.y + (box.h - total) * 0.5f : box.y + box.h - total;
    int minX = INT32_MAX, maxX = INT32_MIN;
    for (const auto& line : lines) {
        int width = 0;
        // Measured with the same cache key that Label draws with, so the width matches what
        // appears.
        for (const TextSpan& s : line) width += m_texts->Get(s.text, pixelSize, PackColour(Opaque(s.color))).width;
        float x = h == HAlign::Left     ? box.x
                  : h == HAlign::Center ? box.x + (box.w - static_cast<float>(width)) * 0.5f
                                        : box.x + box.w - static_cast<float>(width);
        // Empty lines leave the bounds alone; if no line has width, minX stays above maxX and an
        // empty box is returned.
        if (width > 0) minX = std::min(minX, static_cast<int>(x)), maxX = std::max(maxX, static_cast<int>(x) + width);
        for (const TextSpan& s : line) {
            Label(s.text, x, y, pixelSize, s.color);
            x += static_cast<float>(m_texts->Get(s.text, pixelSize, PackColour(Opaque(s.color))).width);
        }
        y += static_cast<float>(lineHeight);
    }
    if (minX > maxX) return {0, 0, 0, 0};
    // By now y has moved down by the total height, so subtracting it gives back the first line's
    // top.
    const int top = static_cast<int>(y - total);
    return {minX, top, maxX - minX, static_cast<int>(total)};
}

} // namespace window
