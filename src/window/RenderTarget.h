#pragma once
#include <memory>
#include <string>

#include "window/Snapshot.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace window {

class SdlLibraries;

// Where frames are drawn: a software renderer on a surface in memory (no display needed), or a
// real desktop window. Either way the renderer draws in the logical screen size; a window is
// scaled to fit the display and its pixels keep that size whatever the window's own.
class RenderTarget {
public:
    // Null (and a log line) when SDL cannot make it.
    static std::unique_ptr<RenderTarget> Offscreen(int width, int height);
    static std::unique_ptr<RenderTarget> OpenWindow(const std::string& title, int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Window* sdlWindow() const { return m_window; }
    bool isWindow() const { return m_window != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Shows the frame (a window) or leaves it in the surface (offscreen).
    void Present();
    // The frame's pixels at the logical size.
    Snapshot Read() const;

private:
    RenderTarget(int width, int height) : m_width(width), m_height(height) {}
    std::shared_ptr<SdlLibraries> m_libraries;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_width, m_height;
};

} // namespace window
