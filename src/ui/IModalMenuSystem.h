#pragma once
#include <any>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace AppPlayerView {

class ModalMenu;

// The modal layer (AppPlayerView::Binder::ModalMenuSystem): one slot drawn above everything;
// a request waits frame by frame until the slot is free and is never dropped.
class IModalMenuSystem {
public:
    virtual ~IModalMenuSystem() = default;
    // A dialog is in the slot or its show runs (a pause source of the game's time).
    virtual bool IsPause() const = 0;
    virtual void TransitionToModalMenu(std::type_index menuClass, std::any parameter) = 0;
    // Closes the dialog in the slot.
    virtual void ReturnToPreviousModalMenu() = 0;
    // The cached dialog of exactly that class, or null.
    virtual ModalMenu* GetModalMenu(std::type_index menuClass) const = 0;
    // The dialog in the slot (shown or being shown), or null.
    virtual ModalMenu* CurrentModalMenu() const = 0;
    virtual void DeleteAll() = 0;

    template <class TMenu, class TParameter> void TransitionToModalMenu(TParameter parameter) {
        TransitionToModalMenu(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
    template <class TMenu> TMenu* GetModalMenu() const {
        return static_cast<TMenu*>(GetModalMenu(std::type_index(typeid(TMenu))));
    }
};

} // namespace AppPlayerView
