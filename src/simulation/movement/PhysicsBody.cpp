#include "simulation/movement/PhysicsBody.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "app/config/ConfigGameplay.h"
#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/PathRequester.h"
#include "engine/pathfinding/PathSmoother.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gamedata/run/Character.h"
#include "platform/Random.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PathPlanner.h"
#include "simulation/movement/PhysicsUtil.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {

// Nothing of the ground below the point, however far down. Only whether there is a hit
// matters: the yes/no test stops at the first and builds no hit record. Over the middle of the
// room's ground the ray's answer is known without casting it.
inline bool NoGroundBelow(const Room* room, engine::Vector3 from) {
    if (room && room->SurelyAboveGround(from, App::Layers::GroundLayerMask)) return false;
    return !engine::Physics::CheckRay(from, engine::Vector3::Down(), engine::Physics::kInfinity,
                                      App::Layers::GroundLayerMask);
}

// Bit for bit, so that a zero of the other sign still counts as another facing.
bool SameBits(engine::Vector3 a, engine::Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

} // namespace

engine::CharacterController* PhysicsBody::CharacterController() const { return m_characterController.Get(); }
engine::PathRequester* PhysicsBody::PathRequester() const { return m_pathRequester.Get(); }
engine::PathSmoother* PhysicsBody::PathSmoother() const { return m_pathSmoother.Get(); }
GameLogic::PathPlanner* PhysicsBody::PathPlanner() const { return m_pathPlanner.Get(); }

void PhysicsBody::Awake() {
    engine::GameObject* go = gameObject();
    m_characterController = engine::Ref<engine::CharacterController>(go->AddComponent<engine::CharacterController>());
    m_pathRequester = engine::Ref<engine::PathRequester>(go->AddComponent<engine::PathRequester>());
    engine::PathSmoother* smoother = go->AddComponent<engine::PathSmoother>();
    smoother->SetSettings(engine::SimpleSmoothSettings{1, 8, 0.5f});
    m_pathSmoother = engine::Ref<engine::PathSmoother>(smoother);
    GameLogic::PathPlanner* planner = go->AddComponent<GameLogic::PathPlanner>();
    planner->SetPhysicsBody(this);
    m_pathPlanner = engine::Ref<GameLogic::PathPlanner>(planner);
}

bool PhysicsBody::CapsuleEnabled() const {
    engine::CharacterController* capsule = CharacterController();
    return capsule && capsule->enabled();
}

inline bool PhysicsBody::RotatedEnoughToward(const engine::Transform& tm, const engine::Quaternion& wanted) {
    return std::fabs(engine::Quaternion::Dot(tm.rotation(), wanted)) >=
           App::ConfigGameplay::ROTATION_STEERING_THRESHOLD;
}

bool PhysicsBody::rotatedEnoughForMovement() const {
    CharacterInstance* character = AttachedCharacter();
    engine::Transform* tm = Transform();
    if (!character || !tm) return false;
    const engine::Vector3 facing = character->Facing();
    if (facing.x == 0.0f && facing.y == 0.0f) return true;
    return RotatedEnoughToward(*tm, engine::Quaternion::LookRotation(facing, engine::Vector3::Up()));
}

// Called once a frame per character, from the frame's update alone: inlined there.
inline void PhysicsBody::Turn(CharacterInstance& character, const engine::Quaternion& target, float dt) {
    engine::Transform* tm = Transform();
    const engine::Quaternion current = tm->rotation();
    // Already facing it: the turn would not move the rotation, so the slerp is saved.
    if (std::fabs(engine::Quaternion::Dot(current, target)) >= 1.0f - 1e-7f) return;
    float t = 1.0f;
    if (!character.ExternallyControlled()) {
        const float speed = character.Character() ? character.Character()->RotationSpeed : 0.0f;
        t = std::min(dt * speed, 1.0f);
    }
    // Through the controller, which keeps its capsule filed when the turn leaves it in place.
    CharacterController()->Turn(engine::Quaternion::Slerp(current, target, t));
}

void PhysicsBody::Update() {
    CharacterInstance* character = AttachedCharacter();
    engine::Transform* tm = Transform();
    engine::CharacterController* capsule = character && tm ? CharacterController() : nullptr;
    if (!capsule || !capsule->enabled()) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 facing = character->Facing();
    const bool hasFacing = !PhysicsUtil::IsZero(facing);
    // One look rotation serves the turn and the steering test; the facing changes only when the
    // character thinks, so it is kept between frames.
    if (hasFacing && !SameBits(facing, m_wantedFacing)) {
        m_wantedFacing = facing;
        m_wantedRotation = engine::Quaternion::LookRotation(facing, engine::Vector3::Up());
    }
    const engine::Quaternion wanted = hasFacing ? m_wantedRotation : engine::Quaternion::Identity();
    if (hasFacing) Turn(*character, wanted, dt);

    const engine::Vector3 velocity = character->Velocity();
    if (PhysicsUtil::IsZero(velocity)) return;
    if (PhysicsUtil::HasXOrY(facing) && !RotatedEnoughToward(*tm, wanted)) return;
    const engine::Vector3 step = velocity * dt;
    Room* room = RunLookup::ActiveRoom();
    // Monsters, and anyone moved from outside, keep to the ground; the hero walking on its own
    // may step off it and is brought back by the out-of-bounds check.
    if (!character->IsPlayerCharacter() || character->ExternallyControlled()) {
        const engine::Vector3 probe = tm->position() + engine::Vector3::Up() * 0.5f + step;
        if (NoGroundBelow(room, probe)) return;
    }
    // The move settles the capsule's foot on the ground; its centre sits 1 above the transform,
    // so a capsule shorter than 2 leaves the body below the room's ground height (by 0.5 at the
    // usual height of 1) and the move puts it back there, filing the capsule once at its final
    // place. A height of 2 needs nothing.
    // Neither the turn nor the ground test takes the capsule away.
    if (room)
        capsule->Move(step, room->WorldGroundPosY());
    else
        capsule->Move(step);
}

void PhysicsBody::FixedUpdate() {
    CharacterInstance* character = AttachedCharacter();
    if (!character || !CapsuleEnabled()) return;
    character->RunAccelerationTimer().tick(engine::Time::fixedDeltaTime() * engine::Time::timeScale());
    // Most steps fall between two checks, which is told here without a call.
    if (!(engine::Time::fixedTime() < m_nextOutOfBoundsCheck)) CheckOutOfBounds();
}

void PhysicsBody::CheckOutOfBounds() {
    const double now = engine::Time::fixedTime();
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    if (!room || dungeon->CurrentGameplayState() != GameplayState::ACTION) return;
    engine::Transform* tm = Transform();
    const engine::Vector3 position = tm->position();
    const engine::Vector3 probe = position + engine::Vector3::Up() * 0.5f;
    if (NoGroundBelow(room, probe)) {
        const engine::Vector3 spot = room->calculateNearestEmptySpot(room->adjustToNearestGridPoint(position),
                                                                     engine::Vector3::Zero(), 1.0f, 1.0f, 6.0f);
        tm->SetPosition(spot);
    }
    m_nextOutOfBoundsCheck = now + m_outOfBoundsCheckFrequency * platform::Random::Global().Range(1.0f, 2.0f);
}

engine::Routine PhysicsBody::spinAroundRoutine(int totalSpinCount, float totalDuration, Easing::Function easing) {
    std::shared_ptr<CharacterInstance> character = m_attachedCharacter.lock();
    engine::Transform* tm = Transform();
    if (!character || !tm) co_return;
    character->SetSpinningAround(true);
    const float totalTurn = static_cast<float>(totalSpinCount) * 360.0f;
    ManualTimer timer(totalDuration);
    const engine::Vector3 start = tm->forward();
    while (!timer.Idle()) {
        const float angle = Easing::Apply(timer.normalizedProgress(), easing) * totalTurn;
        // As the velocity-and-facing command does: the velocity stays.
        character->SetFacing(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * start);
        timer.tick(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    character->SetSpinningAround(false);
}

} // namespace GameLogic
