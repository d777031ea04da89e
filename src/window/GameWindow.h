#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "window/CanvasView.h"
#include "window/Painter.h"
#include "window/RenderTarget.h"
#include "window/TextCache.h"
#include "window/ViewCamera.h"
#include "window/WindowInput.h"
#include "window/WorldView.h"

namespace engine {
class Engine;
}

namespace window {

// The engine's desktop presentation: the draw hook that draws a frame of the world and the
// screens on a window or an offscreen surface, and the input source that SDL's events feed.
class GameWindow {
public:
    struct Options {
        int width = 750;
        int height = 1334;
        // Draws on a surface in memory: no display, no events but those handed in.
        bool offscreen = false;
        std::string title = "Dungeon";
    };
    // Null (with a log line) when SDL cannot open it.
    static std::unique_ptr<GameWindow> Create(const Options& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Becomes the engine's draw hook and input source, and gives it the screen's size: each
    // frame then gathers the events and draws.
    void Attach(engine::Engine& engine);
    void Detach();

    // Starts the next frame's input: forgets the last frame's presses, reads SDL's events.
    void PumpEvents();
    // Draws the engine's frame and shows it.
    void DrawFrame(engine::Engine& engine);

    // The camera the world is seen through; without one (or when it gives nothing), the main
    // camera when it is a perspective one, else a camera above the room that keeps the
    // characters in view.
    void SetCamera(std::function<std::optional<ViewCamera>()> camera) { m_camera = std::move(camera); }
    // Drawn last, above the screens (status lines, debug texts).
    void SetOverlay(std::function<void(Painter&)> overlay) { m_overlay = std::move(overlay); }

    WindowInput& input() { return m_input; }
    WorldView& world() { return m_world; }
    Painter& painter() { return m_painter; }
    TextCache& texts() { return *m_texts; }
    RenderTarget& target() { return *m_target; }
    bool closeRequested() const { return m_input.closeRequested(); }
    int width() const { return m_target->width(); }
    int height() const { return m_target->height(); }
    // The last frame's pixels. A window's are read back before the frame is shown (what it
    // shows after that is the driver's), so only while capturing is on.
    Snapshot Read() const { return m_target->isWindow() ? m_captured : m_target->Read(); }
    void SetCapture(bool capture) { m_capture = capture; }
    // The camera the last frame used.
    const ViewCamera& lastCamera() const { return m_lastCamera; }

    // What the default camera frames: the characters with some of the room around them,
    // inside the room; the whole room without characters.
    static std::optional<engine::Bounds> FightFocus(const engine::Engine& engine);

private:
    GameWindow(std::unique_ptr<RenderTarget> target);
    std::unique_ptr<RenderTarget> m_target;
    std::unique_ptr<TextCache> m_texts;
    Painter m_painter;
    WindowInput m_input;
    WorldView m_world;
    CanvasView m_canvases;
    ViewCamera m_lastCamera;
    std::optional<engine::Bounds> m_focus;
    std::function<std::optional<ViewCamera>()> m_camera;
    std::function<void(Painter&)> m_overlay;
    Snapshot m_captured;
    bool m_capture = false;
    engine::Engine* m_attached = nullptr;
    uint32_t m_attachedId = 0;
};

} // namespace window
