/*
 * Answers questions about the hero and the player's floor progress from the current run and the
 * user's data rows. Last and highest floor come from the row found by dungeon and hero, the
 * challenge floor from a row of its own. Whether the floor boss can be summoned by hand follows
 * from the minions killed since the last room completion.
 */
#include "simulation/characters/Player.h"

#include <algorithm>
#include <climits>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gameplay/Binder.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {

// Takes a 64-bit value so that callers can subtract without overflow before the result is limited
// to the range of a non-negative int.
int ClampToCount(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

} // namespace

GameLogic::CharacterInstance* Player::CharacterInstance() const {
    // The plain pointer is handed out only while the weak reference is alive, so a hero that has
    // been destroyed reads as null.
    return m_characterInstance.expired() ? nullptr : m_characterInstanceObject;
}

void Player::SetCharacterInstance(const std::shared_ptr<ICharacterInstance>& hero) {
    // A null hero or one of another type gives null here, which clears both members. They must be
    // set together, because the getter checks one and returns the other.
    auto typed = std::dynamic_pointer_cast<GameLogic::CharacterInstance>(hero);
    m_characterInstance = typed;
    m_characterInstanceObject = typed.get();
}

ICharacterInstance* Player::ActiveCharacter() const { return CharacterInstance(); }

namespace {

// The user's row of the run's dungeon and the hero's unit, or null.
std::shared_ptr<UserDungeonDefs::Data> UserDungeonRow(const Player& player) {
    UserData* user = Binder::UserData();
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    CharacterInstance* hero = player.CharacterInstance();
    // Each link is checked because the floor getters may be called without a run or a hero; they
    // then fall back to their defaults.
    if (!user || !user->UserDungeons || !dungeon || !dungeon->DungeonData() || !hero) return nullptr;
    IParameter* parameter = hero->GetParameter();
    if (!parameter) return nullptr;
    // The row belongs to a pair of dungeon and hero, so the same dungeon has separate floors for
    // each hero.
    return user->UserDungeons->GetData({dungeon->DungeonData()->DungeonId, parameter->GetId()});
}

std::shared_ptr<UserChallengeDungeonDefs::Data> ChallengeRow() {
    UserData* user = Binder::UserData();
    return user && user->UserChallengeDungeons ? user->UserChallengeDungeons->GetData() : nullptr;
}

} // namespace

int Player::getLastFloor() const {
    auto row = UserDungeonRow(*this);
    // Without a row the player counts as being on floor 1, while the challenge floor below falls
    // back to 0.
    return row ? row->LastFloor : 1;
}

int Player::getMaxFloor() const {
    auto row = UserDungeonRow(*this);
    return row ? row->MaxFloor : 1;
}

int Player::getChallengeFloor() const {
    auto row = ChallengeRow();
    return row ? row->Floor : 0;
}

void Player::setChallengeFloor(int floor) {
    auto row = ChallengeRow();
    if (!row) {
        engine::Log::Warning("Player.setChallengeFloor: the user has no challenge row; floor " + std::to_string(floor) +
                             " is not kept");
        return;
    }
    row->Floor = floor;
}

// The floor is ignored: every floor asks for the same number of kills.
int Player::getRequiredMinionKillsForFloorCompletion(int /*floor*/) const {
    return ClampToCount(App::ConfigGameplay::MOB_FLOOR_KILL_NORM);
}

int Player::getRemainingMinionKillsUntilFloorCompletion(int floor) const {
    // Extra kills do not go negative: with 50 required and 60 made, the difference of -10 becomes
    // 0.
    return ClampToCount(static_cast<long long>(getRequiredMinionKillsForFloorCompletion(floor)) -
                        m_minionsKilledSinceLastRoomCompletion);
}

bool Player::floorCompletionGoalSatisfied(const ActiveDungeon& activeDungeon) const {
    // Comparing with 0 is enough, since the clamped remainder also stays at 0 when more minions
    // than required were killed.
    return getRemainingMinionKillsUntilFloorCompletion(activeDungeon.Floor()) == 0;
}

bool Player::canManuallySummonFloorBoss(const ActiveDungeon& activeDungeon) const {
    return activeDungeon.IsBossFloor() && floorCompletionGoalSatisfied(activeDungeon);
}

bool Player::isPossibleSuperFrenzy() const {
    // Uses the last floor of the current dungeon and hero, so without a row the test is made with
    // floor 1.
    return getLastFloor() >= App::ConfigGameplay::SUPER_FRENZY_ENABLED_FLOOR && !m_isInterruptData;
}

} // namespace GameLogic
