#pragma once
#include <any>
#include <utility>

#include "ui/menus/Menu.h"

namespace AppPlayerView {

// A screen whose parameter has one fixed type. A parameter of another type fails the show.
template <class T_ENTRY> class EntryMenu : public Menu {
protected:
    EntryMenu() = default;

    engine::Routine OnPreShowRoutine(std::any parameter) final {
        const T_ENTRY* entry = ParameterAs<T_ENTRY>(parameter);
        if (TransitionFailed()) co_return;
        co_await OnPreShowRoutine(entry);
    }
    // The entry is null when the screen was opened without one.
    virtual engine::Routine OnPreShowRoutine(const T_ENTRY* /*parameter*/) { co_return; }
};

} // namespace AppPlayerView
