#include "simulation/ai/PursuitAiBehaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "engine/Transform.h"
#include "engine/pathfinding/Path.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PathPlanner.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/movement/PhysicsUtil.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace AiView {
namespace {

using App::ConfigGameplay;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Where the character heads: the goal itself when close to it or when the path is not to be
// followed, else the planner's current waypoint after skipping the ones already reached.
engine::Vector3 MovePoint(GameLogic::PathPlanner* planner, engine::Vector3 position, engine::Vector3 flatGoal,
                          bool followPath) {
    if (!followPath || !planner) return flatGoal;
    const std::vector<engine::Vector3>* points = planner->ActiveVectorPath();
    if (!points || points->empty()) return flatGoal;
    const int last = static_cast<int>(points->size()) - 1;
    int waypoint = std::clamp(planner->ActiveWaypoint(), 0, last);
    while (waypoint < last && FlatDistance(position, (*points)[waypoint]) < planner->MoveNextDist) ++waypoint;
    planner->SetActiveWaypoint(waypoint);
    // The path's end reached: on to the goal itself. A path whose end was moved to the nearest
    // usable node stops short of a target standing where no node may be used, and heading for
    // that end would hold the character there for good.
    if (waypoint == last && FlatDistance(position, (*points)[last]) < planner->MoveNextDist) return flatGoal;
    return Flat((*points)[waypoint]);
}

} // namespace

void PursuitAiBehaviour::update(float) {
    WithinAttackDistance = false;
    LineOfSightToTargetCharacter = false;
    GameLogic::CharacterInstance* character = Character();
    GameLogic::PhysicsBody* body = character ? character->PhysicsBody() : nullptr;
    engine::Transform* tm = body ? body->Transform() : nullptr;
    if (!tm) return;
    GameLogic::CharacterInstance* target = character->TargetCharacter();

    engine::Vector3 goal;
    if (target) {
        goal = target->BodyPosition();
    } else if (character->ManualTargetPos() != engine::Vector3::Zero()) {
        goal = character->ManualTargetPos();
    } else {
        if (character->Velocity() != engine::Vector3::Zero())
            GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(),
                                                                       character->Facing());
        return;
    }

    const engine::Vector3 position = Flat(tm->position());
    const engine::Vector3 flatGoal = Flat(goal);
    const engine::Vector3 direct = flatGoal - position;
    GameLogic::PathPlanner* planner = body->PathPlanner();
    const bool hasPath = planner && planner->ActivePath();
    const bool player = character->IsPlayerCharacter();
    const bool nearGoal = direct.Magnitude() <= 1.5f * character->Radius();
    // Near the goal the path is not followed whatever its length, so it is not measured.
    const bool tooLong = !nearGoal && hasPath && !player &&
                         planner->ActivePath()->TotalLength() > ConfigGameplay::MAX_MONSER_PURSUIT_PATH_LENGTH;
    const engine::Vector3 movePoint = MovePoint(planner, tm->position(), flatGoal, !tooLong && !nearGoal);

    engine::Vector3 velocity;
    engine::Vector3 facing = character->Facing();
    if (hasPath) {
        const engine::Vector3 direction = (movePoint - position).Normalized();
        velocity = direction * character->GetMoveSpeed();
        facing = direction;
    } else if (!player) {
        // A monster without a path walks straight at its goal; the hero waits for its first path.
        const engine::Vector3 direction = direct.Normalized();
        velocity = direction * character->GetMoveSpeed();
        facing = direction;
    }

    GameLogic::Room* room = GameLogic::RunLookup::ActiveRoom();
    if (target && room) {
        WithinAttackDistance = room->characterWithinAttackDistance(character, target);
        // The sight line decides something only within attack distance (here and for the
        // ranged attack); out of it the ray, the dearest question of a think, is not cast.
        LineOfSightToTargetCharacter = WithinAttackDistance && room->lineOfSightCharacterToCharacter(character, target);
        if (WithinAttackDistance && LineOfSightToTargetCharacter) {
            velocity = engine::Vector3::Zero();
            facing = direct;
        }
    }

    if (!GameLogic::PhysicsUtil::IsZero(velocity))
        velocity *= Easing::Apply(character->RunAccelerationTimer().normalizedProgress(),
                                  ConfigGameplay::CHARACTER_FULLSPEED_ACCELERATION_EASING);
    GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, velocity, facing);
}

} // namespace AiView
