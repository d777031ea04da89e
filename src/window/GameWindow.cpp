#include "window/GameWindow.h"

#include <SDL2/SDL.h>

#include "engine/Engine.h"

namespace window {

std::unique_ptr<GameWindow> GameWindow::Create(const Options& options) {
    auto target = options.offscreen ? RenderTarget::Offscreen(options.width, options.height)
                                    : RenderTarget::OpenWindow(options.title, options.width, options.height);
    if (!target) return nullptr;
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(target)));
}

GameWindow::GameWindow(std::unique_ptr<RenderTarget> target)
    : m_target(std::move(target)),
      m_texts(std::make_unique<TextCache>(m_target->renderer())),
      m_painter(m_target->renderer(), m_texts.get()),
      m_input(m_target->width(), m_target->height()) {}

GameWindow::~GameWindow() { Detach(); }

void GameWindow::Attach(engine::Engine& engine) {
    Detach();
    m_attached = &engine;
    m_attachedId = engine.Id();
    engine.SetDrawHook([this, &engine] {
        PumpEvents();
        DrawFrame(engine);
    });
}

void GameWindow::Detach() {
    // The engine may have gone first; only a live one is told.
    if (m_attached && engine::Engine::Find(m_attachedId) == m_attached) m_attached->SetDrawHook(nullptr);
    m_attached = nullptr;
}

void GameWindow::PumpEvents() {
    m_input.BeginFrame();
    if (!m_target->isWindow()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) m_input.Handle(e);
}

void GameWindow::DrawFrame(engine::Engine& engine) {
    std::optional<ViewCamera> camera = m_camera ? m_camera() : std::nullopt;
    if (!camera) {
        const auto room = WorldView::RoomBounds(engine);
        camera = room ? ViewCamera::AboveRoom(*room, width(), height()) : ViewCamera{};
    }
    camera->width = width();
    camera->height = height();
    m_lastCamera = *camera;
    m_painter.SetAlpha(1);
    m_painter.SetClip(std::nullopt);
    m_world.Draw(m_painter, *camera, engine);
    if (m_overlay) m_overlay(m_painter);
    m_painter.Flush();
    if (m_capture && m_target->isWindow()) m_captured = m_target->Read();
    m_target->Present();
}

} // namespace window
