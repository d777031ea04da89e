#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <unordered_map>

#include "main/dungeon_window/WindowOptions.h"
#include "window/ViewCamera.h"

namespace game_server {
struct GameAccount;
}
namespace engine {
class Engine;
class GameObject;
} // namespace engine
namespace window {
class FramePacer;
class GameWindow;
class Painter;
} // namespace window

namespace Windowed {

// The headless run shown in a desktop window at real time (or faster), with the dungeon view and
// its HUD attached: the room as the simulation's colliders place it, the characters' models as
// the view builds them, the effects, seen through the room camera in its mode, and the HUD over
// them, whose buttons take the window's clicks. Closing the window, or going home with the
// HUD's retire button, stops the run before its next frame.
class WindowRun {
public:
    WindowRun(WindowOptions options, std::ostream& out);
    ~WindowRun();
    // Runs to the end or until the window closes; the process's exit code.
    int Execute();
    // The room camera as the window draws through it; nothing while it is off (between floors).
    static std::optional<window::ViewCamera> RoomCameraView();
    // Every unit of the local account knows the first skills and every Myset carries them in
    // its slots, so that the HUD's skill row has skills to press.
    static void LearnSkills(game_server::GameAccount& account);

private:
    struct Seen {
        int rank = 0; // 0 hero, 1 enemy, 2 rare, 3 boss
    };
    void Attach(engine::Engine& engine);
    void Frame(engine::Engine& engine);
    void Refresh();
    void DrawStatus(window::Painter& painter);

    WindowOptions m_options;
    std::ostream& m_out;
    std::unique_ptr<window::GameWindow> m_window;
    std::unique_ptr<window::FramePacer> m_pacer;
    std::unordered_map<const engine::GameObject*, Seen> m_seen;
    double m_nextShot = 0;
};

} // namespace Windowed
