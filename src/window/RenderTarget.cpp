/*
 * Creates and owns the SDL surface or window that frames are drawn on, together with its renderer.
 * Both factories check the size, acquire the SDL libraries, then build the handles inside a
 * target, so an early return lets the destructor release whatever was made. Present matters just
 * for a window, while Read hands back pixels at the logical size for either kind.
 */
#include "window/RenderTarget.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "window/SdlLibraries.h"

namespace window {

std::unique_ptr<RenderTarget> RenderTarget::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto libraries = SdlLibraries::Acquire(SdlLibraries::Need::Fonts);
    if (!libraries) return nullptr;
    std::unique_ptr<RenderTarget> target(new RenderTarget(width, height));
    // The target shares ownership of the libraries, and members are released after the
    // destructor's body, so its hold on SDL lasts until its handles are destroyed.
    target->m_libraries = std::move(libraries);
    target->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so one check covers both failures.
    if (target->m_surface) target->m_renderer = SDL_CreateSoftwareRenderer(target->m_surface);
    if (!target->m_renderer) {
        engine::Log::Error(std::string("window: no offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(target->m_renderer, SDL_BLENDMODE_BLEND);
    return target;
}

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto libraries = SdlLibraries::Acquire(SdlLibraries::Need::Video);
    if (!libraries) return nullptr;
    std::unique_ptr<RenderTarget> target(new RenderTarget(width, height));
    target->m_libraries = std::move(libraries);
    // A tall phone screen rarely fits a desktop display: shrink the window, never the frame.
    double scale = 1;
    SDL_Rect usable;
    // Shrinks by the tighter side and leaves 5% spare. A 750 by 1334 frame on a usable 1920 by
    // 1040 scales by about 0.74, to a window of roughly 555 by 988.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < width || usable.h < height))
        scale = std::min(usable.w * 0.95 / width, usable.h * 0.95 / height);
    const int w = std::max(1, static_cast<int>(width * scale)), h = std::max(1, static_cast<int>(height * scale));
    target->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->m_window) {
        engine::Log::Error(std::string("window: could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer can be had.
    if (!target->m_renderer) target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!target->m_renderer) {
        engine::Log::Error(std::string("window: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Drawing stays in frame coordinates while SDL scales to the window's real size, including
    // after a resize.
    SDL_RenderSetLogicalSize(target->m_renderer, width, height);
    SDL_SetRenderDrawBlendMode(target->m_renderer, SDL_BLENDMODE_BLEND);
    return target;
}

RenderTarget::~RenderTarget() {
    // The renderer goes first, since it draws on the surface or window freed after it.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

void RenderTarget::Present() {
    if (m_renderer && m_window) SDL_RenderPresent(m_renderer);
}

Snapshot RenderTarget::Read() const {
    if (!m_renderer) return {};
    if (m_surface) {
        // The software renderer draws straight into the surface.
        std::vector<uint32_t> pixels(static_cast<size_t>(m_width) * m_height);
        SDL_LockSurface(m_surface);
        // Copied row by row because the surface's pitch is in bytes and may include padding past
        // the width.
        for (int y = 0; y < m_height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(m_surface->pixels) +
                                                                y * m_surface->pitch);
            std::copy(row, row + m_width, pixels.begin() + static_cast<ptrdiff_t>(y) * m_width);
        }
        SDL_UnlockSurface(m_surface);
        return Snapshot(m_width, m_height, std::move(pixels));
    }
    // A window's output may be larger or smaller than the frame: read it whole and sample.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
    if (ow <= 0 || oh <= 0) return {};
    std::vector<uint32_t> output(static_cast<size_t>(ow) * oh);
    // Lifted so that the read covers the raw output and not the scaled area. It is put back before
    // the result is checked, so a failed read leaves later drawing unchanged.
    SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    const int read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, output.data(), ow * 4);
    SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    if (read != 0) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(m_width) * m_height);
    // Takes one output pixel for each frame pixel, without filtering. With an output 375 wide for
    // a frame of 750, column 749 reads column 374, so the index stays inside the row.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            pixels[static_cast<size_t>(y) * m_width + x] =
                output[static_cast<size_t>(y * oh / m_height) * ow + static_cast<size_t>(x * ow / m_width)];
    return Snapshot(m_width, m_height, std::move(pixels));
}

} // namespace window
