/*
 * Presents a running engine on a window or a memory surface. Attach installs a draw hook that
 * pumps input and then draws, so the engine's own loop drives both steps. DrawFrame settles on one
 * camera, then layers the world, the canvases and the overlay through a single painter before
 * flushing and presenting. The default camera's focus is carried from frame to frame, which lets
 * the view ease instead of snapping.
 */
#include "window/GameWindow.h"

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/view/Camera.h"

namespace window {

namespace {

// How far the eased view moves toward the fight each frame.
constexpr float kFocusEase = 0.15f;
// The least of the room the view shows around the fight, in world units.
constexpr float kFocusMinSize = 14;
// Combat texts bring new strings all the time: past this many labels the cache starts again.
constexpr size_t kMaxCachedLabels = 3000;

} // namespace

std::optional<engine::Bounds> GameWindow::FightFocus(const engine::Engine& engine) {
    const auto room = WorldView::RoomBounds(engine);
    if (!room) return std::nullopt;
    auto focus = WorldView::CharacterBounds(engine);
    // Without characters the whole room is the focus; without a room there is none at all.
    if (!focus) return room;
    // At least a square of the room around the characters, inside the room where it fits.
    for (float engine::Vector3::*axis : {&engine::Vector3::x, &engine::Vector3::z}) {
        // Each axis gets 2 units of margin, then grows to the minimum size about its middle. With
        // characters at 3 to 5 in a room of 0 to 30, 1 to 7 widens to -3 to 11, and the shift
        // below makes it 0 to 14.
        float lo = focus->min.*axis - 2, hi = focus->max.*axis + 2;
        if (hi - lo < kFocusMinSize) {
            const float mid = (lo + hi) * 0.5f;
            lo = mid - kFocusMinSize * 0.5f, hi = mid + kFocusMinSize * 0.5f;
        }
        const float roomLo = room->min.*axis, roomHi = room->max.*axis;
        if (hi - lo >= roomHi - roomLo) {
            lo = roomLo, hi = roomHi;
        } else if (lo < roomLo) {
            // Shifting both ends keeps the size, so characters by a wall are framed as large as
            // those in the middle.
            hi += roomLo - lo, lo = roomLo;
        } else if (hi > roomHi) {
            lo -= hi - roomHi, hi = roomHi;
        }
        focus->min.*axis = lo, focus->max.*axis = hi;
    }
    focus->min.y = room->min.y, focus->max.y = std::max(room->min.y, focus->max.y);
    return focus;
}

std::unique_ptr<GameWindow> GameWindow::Create(const Options& options) {
    auto target = options.offscreen ? RenderTarget::Offscreen(options.width, options.height)
                                    : RenderTarget::OpenWindow(options.title, options.width, options.height);
    if (!target) return nullptr;
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(target)));
}

// The target has to be declared first in the class: the cache, painter and input all read it while
// being constructed, and it is destroyed after them.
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
    engine.Ui().input().SetSource(m_input.queue());
    engine.Ui().screen().width = width();
    engine.Ui().screen().height = height();
    if (!engine.Ui().screen().safeAreaSet)
        engine.Ui().screen().safeArea = engine::Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
    engine.Ui().MarkScreenChanged();
    // The hook holds this window and the engine by address, so it must be removed before the
    // window dies; the destructor does that through Detach.
    engine.SetDrawHook([this, &engine] {
        PumpEvents();
        DrawFrame(engine);
    });
}

void GameWindow::Detach() {
    // The engine may have gone first; only a live one is told.
    if (m_attached && engine::Engine::Find(m_attachedId) == m_attached) {
        m_attached->SetDrawHook(nullptr);
        // A source that someone else has set since is left in place.
        if (m_attached->Ui().input().source() == m_input.queue().get()) m_attached->Ui().input().SetSource(nullptr);
    }
    m_attached = nullptr;
}

void GameWindow::PumpEvents() {
    // Runs offscreen too, so presses handed in by hand also last one frame.
    m_input.BeginFrame();
    if (!m_target->isWindow()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) m_input.Handle(e);
}

void GameWindow::DrawFrame(engine::Engine& engine) {
    std::optional<ViewCamera> camera = m_camera ? m_camera() : std::nullopt;
    if (!camera)
        if (const engine::Camera* main = engine::Camera::main();
            main && main->IsActiveAndEnabled() && !main->orthographic()) {
            camera = ViewCamera{main->transform()->position(), main->transform()->rotation(), main->fieldOfView(),
                                main->nearClipPlane(), main->farClipPlane()};
        }
    if (!camera) {
        const auto focus = FightFocus(engine);
        if (focus) {
            // Eased toward the fight, so the view drifts rather than jumps as characters move.
            if (!m_focus) m_focus = *focus;
            // Covers 15% of the remaining distance a frame: 10 units away moves 1.5, then 1.275.
            m_focus->min = engine::Vector3::Lerp(m_focus->min, focus->min, kFocusEase);
            m_focus->max = engine::Vector3::Lerp(m_focus->max, focus->max, kFocusEase);
        }
        camera = m_focus ? ViewCamera::AboveRoom(*m_focus, width(), height()) : ViewCamera{};
    }
    camera->width = width();
    camera->height = height();
    m_lastCamera = *camera;
    // Emptied before anything is drawn, so no label is dropped midway through a frame.
    if (m_texts->size() > kMaxCachedLabels) m_texts->Clear();
    m_painter.SetAlpha(1);
    m_painter.SetClip(std::nullopt);
    m_world.Draw(m_painter, *camera, engine);
    m_canvases.Draw(m_painter, engine.Ui(), height());
    if (m_overlay) m_overlay(m_painter);
    m_painter.Flush();
    if (m_capture && m_target->isWindow()) m_captured = m_target->Read();
    m_target->Present();
}

} // namespace window
