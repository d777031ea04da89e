#pragma once
#include <any>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {
class Camera;
}

namespace AppPlayerView {

class Menu;

// The menu stack (AppPlayerView::Binder::MenuSystem): one cached screen per class, one
// transition at a time. Screen classes are named by type; lower layers name a dialog by the
// interface they see of it (ICommonButtonMessageMenu), which the stack maps to its screen.
class IMenuSystem {
public:
    virtual ~IMenuSystem() = default;
    // A screen is on the stack or a show transition runs (a pause source of the game's time).
    virtual bool IsPause() const { return false; }
    // The camera every stack screen renders through (null until the stack has made it).
    virtual engine::Camera* MenuCamera() const { return nullptr; }
    // Opens the screen class with the parameter on top of the screen in front and answers the
    // screen; null when refused (with a log line) while another transition runs, or when the
    // class has no template.
    virtual Menu* TransitionToMenu(std::type_index menuClass, std::any parameter) = 0;
    // For callers that wait on the screen they open: while a transition runs, tries again each
    // frame until the request is accepted.
    virtual void TransitionToMenuWhenReady(std::type_index menuClass, std::any parameter) {
        TransitionToMenu(menuClass, std::move(parameter));
    }
    // Closes the screen in front; false when refused while a transition runs.
    virtual bool ReturnToPreviousMenu() { return false; }
    // The cached screen of exactly that class, or null.
    virtual Menu* GetMenu(std::type_index /*menuClass*/) const { return nullptr; }
    // A cached screen of that class exists and is visible.
    virtual bool IsActive(std::type_index /*menuClass*/) const { return false; }
    // A show runs or a screen on the stack is showing or hiding.
    virtual bool InTransition() const { return false; }
    // InTransition, or a screen is on the stack.
    virtual bool IsShowMenu() const { return false; }
    // Redraws the visible screens on the stack, the one in front first.
    virtual void RefreshActiveMenus() {}
    // Destroys every cached screen and empties the stack (at every scene switch).
    virtual void DeleteAll() {}
    // The menu camera back at the origin with its out-of-dungeon size.
    virtual void ApplyCameraOfOutGameSettings() {}

    template <class TMenu, class TParameter> Menu* TransitionToMenu(TParameter parameter) {
        return TransitionToMenu(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
    template <class TMenu, class TParameter> void TransitionToMenuWhenReady(TParameter parameter) {
        TransitionToMenuWhenReady(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
    template <class TMenu> TMenu* GetMenu() const {
        return static_cast<TMenu*>(GetMenu(std::type_index(typeid(TMenu))));
    }
    template <class TMenu> bool IsActive() const { return IsActive(std::type_index(typeid(TMenu))); }
};

} // namespace AppPlayerView
