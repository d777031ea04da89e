#include "gameplay/CurrentRun.h"
#include "gameplay/commands/run/CmdDungeonInterruptDead.h"

#include "gameplay/Binder.h"
#include "gameplay/records/DamageType.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"

namespace GameLogic {

namespace {

IPlayer* CurrentPlayer() { return CurrentRun::Player(); }

ICharacterInstance* Hero() {
    IPlayer* player = CurrentPlayer();
    return player ? player->ActiveCharacter() : nullptr;
}

IActiveDungeon* Dungeon() { return CurrentRun::Dungeon(); }

IRoom* CurrentRoom() {
    IActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->ActiveRoom() : nullptr;
}

} // namespace

engine::Routine CmdDungeonInterruptDead::executeRoutine() {
    while (!CurrentPlayer()) co_await engine::NextFrame{};
    while (!Hero()) co_await engine::NextFrame{};
    while (!Dungeon()) co_await engine::NextFrame{};
    while (!CurrentRoom() || CurrentRoom()->ActiveCharacters().empty()) co_await engine::NextFrame{};
    // The hit goes through the damage rule (elements, spread, protections), so one need not
    // kill: it is repeated every frame until the death system has killed the hero.
    for (;;) {
        ICharacterInstance* hero = Hero();
        if (hero && hero->IsDead()) {
            if (m_action) m_action();
            co_return;
        }
        IRoom* room = CurrentRoom();
        if (hero && room && !room->ActiveCharacters().empty())
            CmdDealDamageToCharacter::ExecuteStatic(room->ActiveCharacters().front().get(), hero, hero->CurrentHpMax(),
                                                    DamageType::Melee, nullptr);
        co_await engine::NextFrame{};
    }
}

} // namespace GameLogic
