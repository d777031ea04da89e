#pragma once
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class Character;
class ICharacterInstance;

// Brings a pooled character into the run: prototype, flags, a new id, full hit points, body
// settings and place, then files it in the room (or, when persistent, with the game state, its
// body inactive). Only the static form acts.
class CmdSpawnCharacter final : public ICommand {
public:
    struct SpawningData {
        // The prototype whose stat provider names the character's resource key.
        GameLogic::Character* CharacterPrototype = nullptr;
        // When given it wins: identity, skills and roles are copied from it.
        const ICharacterInstance* CharacterInstancePrototype = nullptr;
        engine::Vector3 SpawnWorldPos;
        engine::Quaternion SpawnWorldRot;
        bool IsPlayerCharacter = false;
        bool IsPersistent = false;
        bool IsEliteBoss = false;
        bool IsBoss = false;
        bool IsRareEnemy = false;
    };

    // The body's walkable path-finding tags (free 0, enemy 29, player 30): monsters keep off the
    // nodes monsters stand on.
    static constexpr uint32_t PLAYER_TRAVERSABLE_TAGS = (1u << 0) | (1u << 29) | (1u << 30);
    static constexpr uint32_t ENEMY_TRAVERSABLE_TAGS = (1u << 0) | (1u << 30);

    engine::Routine executeRoutine() override;
    // Null (logged) without a character pool or a pooled character.
    static std::shared_ptr<ICharacterInstance> ExecuteStatic(const SpawningData& data);

    // The serial the next spawn takes (ids are unique for the life of the app).
    static int32_t SpawnCounter() { return sm_spawnCounter; }

private:
    static inline int32_t sm_spawnCounter = 0;
};

} // namespace GameLogic
