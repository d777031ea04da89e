#pragma once
#include <utility>

#include "app/context/ServiceSlot.h"
#include "dungeon_view/IDungeonHud.h"
#include "dungeon_view/IRoomView.h"

namespace PlayerView {

// The dungeon view's locator, read by the layers below through its interfaces. The run's entries
// are filled when the view's context comes up and emptied with ClearRun when the run ends, so
// nothing of one run is reached from the next. A slot holding a scene component reads as empty
// once the component is destroyed.
class Binder {
public:
    static IDungeonHud* DungeonHud() { return s_dungeonHud.Get(); }
    template <class T> static void SetDungeonHud(T&& v) { s_dungeonHud.Set(std::forward<T>(v)); }

    static IRoomView* RoomView() { return s_roomView.Get(); }
    template <class T> static void SetRoomView(T&& v) { s_roomView.Set(std::forward<T>(v)); }

    // The entries that live for one run.
    static void ClearRun() {
        s_dungeonHud.Clear();
        s_roomView.Clear();
    }
    static void ClearAll() { ClearRun(); }

private:
    static inline App::ServiceSlot<IDungeonHud> s_dungeonHud;
    static inline App::ServiceSlot<IRoomView> s_roomView;
};

} // namespace PlayerView
