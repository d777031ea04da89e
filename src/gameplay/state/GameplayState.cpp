/*
 * Converts phases to their member names and back through one switch, so parsing cannot disagree
 * with naming.
 */
#include "gameplay/state/GameplayState.h"

namespace GameLogic {

std::string_view GameplayStateName(GameplayState state) {
    switch (state) {
    case GameplayState::UNDETERMINED: return "UNDETERMINED";
    case GameplayState::START_CEREMONY_STEP1: return "START_CEREMONY_STEP1";
    case GameplayState::START_CEREMONY_STEP2: return "START_CEREMONY_STEP2";
    case GameplayState::WAITING: return "WAITING";
    case GameplayState::ACTION: return "ACTION";
    case GameplayState::BOSS_START: return "BOSS_START";
    case GameplayState::BOSS_FIGHT: return "BOSS_FIGHT";
    case GameplayState::SUPER_FRENZY_START: return "SUPER_FRENZY_START";
    case GameplayState::SUPER_FRENZY_END: return "SUPER_FRENZY_END";
    case GameplayState::ROOM_COMPLETION: return "ROOM_COMPLETION";
    case GameplayState::END_CEREMONY: return "END_CEREMONY";
    case GameplayState::REVIVAL: return "REVIVAL";
    case GameplayState::ENDED: return "ENDED";
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}

std::optional<GameplayState> ParseGameplayState(std::string_view name) {
    // Tries 0 to 12 in turn, so "WAITING" matches at v = 3. This relies on the values being
    // contiguous with ENDED the highest; a phase numbered above it would not be found. Empty text
    // matches nothing, since each value in the range has a name.
    for (int32_t v = 0; v <= static_cast<int32_t>(GameplayState::ENDED); ++v)
        if (GameplayStateName(static_cast<GameplayState>(v)) == name) return static_cast<GameplayState>(v);
    return std::nullopt;
}

} // namespace GameLogic
