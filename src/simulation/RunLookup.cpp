#include "simulation/RunLookup.h"

#include <type_traits>
#include <typeinfo>

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/Player.h"

namespace GameLogic {

namespace {
// Asked many times a frame. Both classes are final, so an exact type test is the whole cast
// (a dynamic cast walks the class hierarchy each time).
template <class Final, class Interface>
Final* AsFinal(Interface* object) {
    static_assert(std::is_final_v<Final>);
    return object && typeid(*object) == typeid(Final) ? static_cast<Final*>(object) : nullptr;
}
} // namespace

ActiveDungeon* RunLookup::Dungeon() {
    GameState* state = Binder::GameState();
    return state ? AsFinal<ActiveDungeon>(state->ActiveDungeon.get()) : nullptr;
}

Room* RunLookup::ActiveRoom() {
    ActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->GetActiveRoom() : nullptr;
}

Player* RunLookup::CurrentPlayer() {
    GameState* state = Binder::GameState();
    return state ? AsFinal<Player>(state->Player.get()) : nullptr;
}

} // namespace GameLogic
