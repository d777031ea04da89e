#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace engine {
class CharacterController;
class PathRequester;
class PathSmoother;
class Transform;
} // namespace engine

namespace GameLogic {

class CharacterInstance;
class PathPlanner;

// A character's body in the scene: turns it toward its Facing and moves it by its Velocity each
// frame, keeps it at the room's ground height, and puts it back on the level when it has left
// the ground. It carries the collision capsule and the path requester, smoother and planner, and
// owns the character's own command routines, which end when the body goes back to its pool.
class PhysicsBody final : public engine::Component {
public:
    static constexpr float m_outOfBoundsCheckFrequency = 0.5f;

    // The cached transform and the components added when the body was created. The transform
    // is asked for every character by every room query: the body is alive here, and so is the
    // transform of its object.
    engine::Transform* Transform() const { return IsDestroyed() ? nullptr : transform(); }
    engine::CharacterController* CharacterController() const;
    engine::PathRequester* PathRequester() const;
    engine::PathSmoother* PathSmoother() const;
    GameLogic::PathPlanner* PathPlanner() const;
    // Read several times a frame per character: a liveness test instead of taking a reference.
    GameLogic::CharacterInstance* AttachedCharacter() const {
        return m_attachedCharacter.expired() ? nullptr : m_attachedCharacterObject;
    }

    void onInstantiate(const std::shared_ptr<GameLogic::CharacterInstance>& character) {
        m_attachedCharacter = character;
        m_attachedCharacterObject = character.get();
    }

    // The body faces within about 51.7 degrees of the character's Facing, or the facing has no
    // x and y (straight along z, or none).
    bool rotatedEnoughForMovement() const;
    // Turns the character's facing through count whole turns over the duration along the easing,
    // frame by frame on the frame clock; SpinningAround is set while it runs. Runs inside its
    // caller's routine.
    engine::Routine spinAroundRoutine(int totalSpinCount, float totalDuration, Easing::Function easing);

    // Physics time of the next out-of-bounds check.
    double NextOutOfBoundsCheck() const { return m_nextOutOfBoundsCheck; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool CapsuleEnabled() const;
    void Turn(GameLogic::CharacterInstance& character, const engine::Quaternion& target, float dt);
    static bool RotatedEnoughToward(const engine::Transform& tm, const engine::Quaternion& wanted);
    void CheckOutOfBounds();

    engine::Ref<engine::CharacterController> m_characterController;
    engine::Ref<engine::PathRequester> m_pathRequester;
    engine::Ref<engine::PathSmoother> m_pathSmoother;
    engine::Ref<GameLogic::PathPlanner> m_pathPlanner;
    std::weak_ptr<GameLogic::CharacterInstance> m_attachedCharacter;
    GameLogic::CharacterInstance* m_attachedCharacterObject = nullptr;
    double m_nextOutOfBoundsCheck = 0;
    // The look rotation of the facing last turned toward.
    engine::Vector3 m_wantedFacing = engine::Vector3::Zero();
    engine::Quaternion m_wantedRotation = engine::Quaternion::Identity();
};

} // namespace GameLogic
