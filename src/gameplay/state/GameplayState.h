#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace GameLogic {

// The phase a run is in; a new run starts in UNDETERMINED.
enum class GameplayState : int32_t {
    UNDETERMINED = 0,
    START_CEREMONY_STEP1 = 1,
    START_CEREMONY_STEP2 = 2,
    WAITING = 3,
    ACTION = 4,
    BOSS_START = 5,
    BOSS_FIGHT = 6,
    SUPER_FRENZY_START = 7,
    SUPER_FRENZY_END = 8,
    ROOM_COMPLETION = 9,
    END_CEREMONY = 10,
    REVIVAL = 11,
    ENDED = 12,
};

// The member name ("ACTION"); the empty text for a value outside the enumeration.
std::string_view GameplayStateName(GameplayState state);
// The value of a member name; nothing for any other text.
std::optional<GameplayState> ParseGameplayState(std::string_view name);

} // namespace GameLogic
