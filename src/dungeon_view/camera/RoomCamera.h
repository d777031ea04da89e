/*
 * Declares the component that owns the camera's pose, its modes and its effects. Callers choose a
 * mode and a target, and the active mode then moves the transform each frame within the
 * boundaries. Offset, Orientation and the default values are rewritten whenever the camera is
 * re-placed for a floor, so they describe the current floor's view.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>

#include "app/config/ConfigCamera.h"
#include "dungeon_view/camera/CameraFieldOfViewAnimator.h"
#include "dungeon_view/camera/CameraShake.h"
#include "dungeon_view/camera/CameraMode.h"
#include "dungeon_view/camera/ICameraMode.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/view/Camera.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "gameplay/events/Events.h"

namespace GameLogic {
struct DungeonMood;
}

namespace PlayerView {

class CameraModeBase;

// The camera of the dungeon: its mode follows the hero after all frame updates; a floor that is
// not entered seamlessly re-places it behind the hero at a random quarter turn; it glides after
// a teleport, and offers a field-of-view animator, a shake, boss dimming and mood fades.
class RoomCamera final : public engine::Component {
public:
    static constexpr float FAR_CLIP_PLANE = 36.3f;
    // Seconds of unscaled time.
    static constexpr float TELEPORT_FOLLOW_DURATION = 0.4f;

    engine::Camera* Camera() const { return m_camera.Get(); }
    engine::Transform* Transform() const { return transform(); }
    App::TransformAnimation* TransformAnimation() const { return m_transformAnimation.Get(); }
    CameraFieldOfViewAnimator* FovAnimator() const { return m_fovAnimator.Get(); }
    // From the hero's body to the camera, in world axes and with the floor's turn already applied.
    engine::Vector3 Offset;
    // World limits for each axis, applied after the mode has moved the camera. The defaults limit
    // nothing.
    engine::Vector3 BoundariesMin{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};
    engine::Vector3 BoundariesMax{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
    // Degrees about the up axis; 0 when the layout locks the rotation.
    float Orientation = 0;
    engine::Vector3 DefaultOffset() const { return m_defaultOffset; }
    engine::Vector3 DefaultForward() const { return m_defaultForward; }

    // Carries the target over from the previous mode and clears it there.
    void setActiveCameraMode(CameraMode mode);
    // Logs and ignores a value outside the modes.
    void setActiveCameraMode(int32_t modeValue);
    // Null until Awake() has activated a valid mode.
    ICameraMode* getActiveCameraMode() const { return m_activeCameraMode; }
    // Null makes the mode leave the camera where it is.
    void setActiveCameraModeTarget(GameLogic::ICharacterInstance* target);
    CameraShake* Shake() const { return m_cameraShake.Get(); }
    void shakeCamera(float intensity, float decay);
    void endCameraShake();
    // The caller has to run this routine, whereas transitionToMood() starts its own and returns
    // the handle.
    engine::Routine dimLightsRoutine(bool dim, float duration);
    engine::RoutineHandle transitionToMood(const GameLogic::DungeonMood& mood, float duration);
    void refreshDefaultOrientation();
    void UpdateStandardMode();
    bool TeleportFollowRunning() const { return m_teleportFollowRoutine.IsRunning(); }

    // The mode that moves the camera, configurable for tests (the game uses its configuration).
    static void SetConfiguredMode(CameraMode mode) { s_configuredMode = mode; }
    static CameraMode ConfiguredMode() { return s_configuredMode; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Routine teleportFollowRoutine(GameLogic::ICharacterInstance* character);
    engine::Routine moodTransitionRoutine(engine::Color target, float duration);
    static void SetSceneColor(engine::Color color);

    void OnGameplayStarted(GameLogic::IActiveDungeon* run);
    void OnGameplayEnded(GameLogic::IActiveDungeon* run);
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    void OnCharacterPreTeleport(GameLogic::ICharacterInstance* character);
    void OnCharacterTeleported(GameLogic::ICharacterInstance* character);

    // Shared by all room cameras and read again every frame.
    static inline CameraMode s_configuredMode = App::ConfigCamera::DEFAULT_CAMERA_MODE;

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<App::TransformAnimation> m_transformAnimation;
    engine::Ref<CameraFieldOfViewAnimator> m_fovAnimator;
    // The untouched pose from Awake(), from which each floor's placement starts; m_defaultOffset
    // holds the turned result.
    engine::Vector3 m_initialOffset;
    engine::Quaternion m_initialRotation;
    engine::Vector3 m_defaultOffset;
    engine::Vector3 m_defaultForward;
    // Points to a component that m_cameraModes also refers to; it owns nothing.
    ICameraMode* m_activeCameraMode = nullptr;
    std::map<CameraMode, engine::Ref<CameraModeBase>> m_cameraModes;
    engine::Ref<CameraShake> m_cameraShake;
    engine::RoutineHandle m_moodTransitionRoutine;
    engine::RoutineHandle m_teleportFollowRoutine;
    // Each fade has its own timer, so dimming and a mood change do not disturb each other's
    // progress, though both write the same scene colour.
    ManualTimer m_dimTimer;
    ManualTimer m_moodTimer;
};

} // namespace PlayerView
