#pragma once

namespace GameLogic {

class ICharacterInstance;

// The run's hero, or null outside a run.
ICharacterInstance* PrimaryPlayerCharacter();

} // namespace GameLogic
