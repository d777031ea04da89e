#pragma once
#include <any>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {
class Camera;
}

namespace AppPlayerView {

// The menu stack (AppPlayerView::Binder::MenuSystem): one cached screen per class.
class IMenuSystem {
public:
    virtual ~IMenuSystem() = default;
    // A screen of this system shows (a pause source of the game's time).
    virtual bool IsPause() const { return false; }
    // The camera every stack screen renders through (null until the stack has made it).
    virtual engine::Camera* MenuCamera() const { return nullptr; }
    // Opens the screen class with the parameter on top of the screen in front; refused (with a
    // log line) while another transition runs.
    virtual void TransitionToMenu(std::type_index menuClass, std::any parameter) = 0;

    template <class TMenu, class TParameter> void TransitionToMenu(TParameter parameter) {
        TransitionToMenu(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
};

} // namespace AppPlayerView
