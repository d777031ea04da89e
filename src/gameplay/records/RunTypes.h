#pragma once
#include <cstdint>

// The run's objects as the logic layer names them. The characters, the run, its rooms and the
// player are reached through the interfaces the logic layer declares (ICharacterInstance,
// IActiveDungeon, IRoom, IPlayer, IDungeonBoost), which the dungeon simulation implements; the others only
// pass through the logic layer (events, pools) and are declared here for that.
namespace engine {
class Collider;
} // namespace engine

namespace GameLogic {

class ICharacterInstance;
class IActiveDungeon;
class IRoom;
class IPlayer;
class IDungeonBoost;

class ProjectileInstance;
class DungeonBoost;
class Buff;
class StatusAilment;
class SkillInstance;
class SkillExecutionStats;
class AutoRecoveryMedicineSystem;
struct VisualBossRewardData;

// The game data model's records and rows that events carry.
class UserWallet;
class IUserEquipment;
class BackgroundRewardData;
class CharacterResources;
enum class ResourceType : int32_t;

} // namespace GameLogic
