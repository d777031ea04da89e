/*
 * Compares the level the prototype's experience is worth with the level it has, and passes the
 * difference to the character in one LevelUp call.
 */
#include "gameplay/commands/characters/CmdLevelUpCharacter.h"

#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

CmdLevelUpCharacter::CmdLevelUpCharacter(const std::vector<std::string>&) : m_character(PrimaryPlayerCharacter()) {}

engine::Routine CmdLevelUpCharacter::executeRoutine() {
    ExecuteStatic(m_character);
    co_return;
}

void CmdLevelUpCharacter::ExecuteStatic(ICharacterInstance* character) {
    GameLogic::Character* prototype = character ? character->Character() : nullptr;
    if (!prototype || !prototype->Parameter) return;
    // Experience worth level 5 on a level 3 character gives 2. When both agree the result is 0,
    // and LevelUp and the event still run.
    const int levels = prototype->Parameter->GetLevel(prototype->GetExp()) - prototype->GetLevel();
    character->LevelUp(levels);
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterLeveledUpCharacter(character);
}

} // namespace GameLogic
