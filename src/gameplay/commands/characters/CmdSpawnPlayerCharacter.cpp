/*
 * Builds the hero in two stages: it makes a temporary character instance carrying the unit's
 * resource key, then lets CmdSpawnCharacter copy that into a pooled character. The unit id from
 * the run's equipment row drives both the key and the stat provider. Whatever can be missing is
 * checked before the equipment or the shared character data is touched, so those early failures
 * leave both unchanged.
 */
#include "gameplay/commands/characters/CmdSpawnPlayerCharacter.h"

#include <string>

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/run/Character.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/GameLogicContext.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/commands/account/CmdCheckUnavailableEquipment.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdSpawnPlayerCharacter::executeRoutine() { co_return; }

std::shared_ptr<ICharacterInstance> CmdSpawnPlayerCharacter::ExecuteStatic() {
    UserData* user = Binder::UserData();
    auto equipment = user ? user->GetUserDungeonEquipment() : nullptr;
    if (!equipment) {
        engine::Log::Error("CmdSpawnPlayerCharacter: the user has no run equipment");
        return nullptr;
    }
    const int32_t unitId = equipment->UnitId;
    GameLogic::Master* master = Binder::Master();
    auto* units = master ? master->GetTable<Unit>() : nullptr;
    auto unit = units ? units->GetData(unitId) : nullptr;
    if (!unit) {
        engine::Log::Error("CmdSpawnPlayerCharacter: no unit " + std::to_string(unitId));
        return nullptr;
    }
    auto factory = GameLogicContext::SystemFactory();
    // Serves only as the source for the copy. The spawning data holds a plain pointer to it, so it
    // has to stay alive until CmdSpawnCharacter returns.
    std::shared_ptr<ICharacterInstance> prototype = factory ? factory->CreateCharacterInstance() : nullptr;
    if (!prototype) {
        engine::Log::Error("CmdSpawnPlayerCharacter: no simulation to make the hero");
        return nullptr;
    }
    prototype->SetResourceKey(unit->GetResourcePath());

    // Comes before the spawn, so the hero is not brought in while the row still holds items it may
    // not wear.
    CmdCheckUnavailableEquipment::ExecuteStatic(*equipment);

    // The stat provider goes onto the character data found under the key, not onto the instance,
    // and must be there before the spawn reads the hit point maximum. If no data is found, the
    // spawn goes on without this step.
    if (auto* resources = Binder::CharacterResources())
        if (auto character = resources->getResource(prototype->ResourceKey()))
            character->Parameter = std::make_shared<UnitParameter>(unitId);

    CmdSpawnCharacter::SpawningData data;
    data.CharacterInstancePrototype = prototype.get();
    data.SpawnWorldPos = engine::Vector3::Zero();
    data.SpawnWorldRot = engine::Quaternion(0, 0, 0, 0);
    data.IsPlayerCharacter = true;
    data.IsPersistent = true;
    std::shared_ptr<ICharacterInstance> hero = CmdSpawnCharacter::ExecuteStatic(data);
    if (!hero) return nullptr;

    GameState* state = Binder::GameState();
    // CharacterSpawned has already fired inside the spawn, before the player knew its hero.
    // PlayerCharacterSpawned below comes after the link, so it suits handlers that go through the
    // player.
    if (state && state->Player) state->Player->SetCharacterInstance(hero);
    if (IEventBus* bus = Binder::EventBus()) bus->PlayerCharacterSpawned(hero.get());
    return hero;
}

} // namespace GameLogic
