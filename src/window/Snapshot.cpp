/*
 * Answers questions about a frame held as packed ARGB pixels, row after row from the top, and
 * writes it out as a PNG. Rectangles are clipped to the frame before they are read, so parts
 * hanging over the edge neither count nor dilute a mean.
 */
#include "window/Snapshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"

namespace window {

namespace {
// Alpha is the top byte: 0x80ff4000 gives red 255, green 64, blue 0 and alpha 128.
Rgba Unpack(uint32_t p) {
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}
} // namespace

bool Rgba::Near(Rgba o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
}

Rgba Snapshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    return Unpack(m_pixels[static_cast<size_t>(y) * m_width + x]);
}

Rgba Snapshot::Average(PixelRect r) const {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, m_width), y1 = std::min(r.y + r.h, m_height);
    // Nothing of the rectangle lies inside the frame; returning here also keeps the division below
    // from a zero count.
    if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0};
    uint64_t sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba c = At(x, y);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
    const uint64_t n = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
    // Integer division rounds down, so a mean of 10 and 11 is 10.
    return {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n),
            static_cast<uint8_t>(sum[3] / n)};
}

int Snapshot::CountDiffering(PixelRect r, Rgba colour, int tolerance) const {
    int count = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, m_height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, m_width); ++x)
            if (!At(x, y).Near(colour, tolerance)) ++count;
    return count;
}

bool Snapshot::SavePng(const std::filesystem::path& path) const {
    if (empty()) return false;
    // The surface borrows m_pixels instead of copying them, so they must outlive it; freeing it
    // leaves them alone. The pitch is in bytes, four per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(m_pixels.data()), m_width, m_height,
                                                              32, m_width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) engine::Log::Error("window: could not write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace window
