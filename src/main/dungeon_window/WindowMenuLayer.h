#pragma once
#include <memory>

namespace App {
class ISceneSystem;
}
namespace engine {
class Engine;
}

namespace Windowed {

// What the HUD stands on in the window until the run brings up the menu layer itself: the menu
// bus, the menu stack (whose camera is the HUD's canvas camera) and the modal layer for the
// HUD's dialogs, the event system that turns the window's clicks into button presses, the
// transition state the boss button asks (the run driver's), and a scene switch that only notes
// the way home the retire button asks for. Made once the run's services are composed.
class WindowMenuLayer {
public:
    // Fills only the slots the run left empty.
    explicit WindowMenuLayer(engine::Engine& engine);
    ~WindowMenuLayer();
    WindowMenuLayer(const WindowMenuLayer&) = delete;
    WindowMenuLayer& operator=(const WindowMenuLayer&) = delete;

    // The HUD's retire went through: "Dungeon/BackHome" succeeded and the home scene was asked for.
    bool HomeRequested() const;

private:
    class Scenes;
    std::shared_ptr<Scenes> m_scenes;
};

} // namespace Windowed
