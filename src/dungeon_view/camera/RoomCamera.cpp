/*
 * Drives the dungeon camera from events and from a step after the frame updates. Awake() gathers
 * the helper components and the starting pose, gameplay events switch the camera on and off,
 * re-place it and set or clear the mode's target, and LateUpdate() lets the active mode move it
 * within the boundaries. Teleports take the target away and hand movement to the animation queue
 * until the glide is over. Colour fades run beside this as routines that write the fog and sky
 * colour.
 */
#include "dungeon_view/camera/RoomCamera.h"

#include <algorithm>
#include <string>

#include "app/config/ConfigDungeons.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/BehindCameraMode.h"
#include "dungeon_view/camera/FollowCameraMode.h"
#include "dungeon_view/camera/PredictiveCameraMode.h"
#include "dungeon_view/camera/TargetEnemyCameraMode.h"
#include "dungeon_view/camera/Ultimate1CameraMode.h"
#include "dungeon_view/camera/ZoomInOutCameraMode.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/view/RenderSettings.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/room/DungeonMood.h"
#include "simulation/room/RoomLayout.h"

namespace PlayerView {

void RoomCamera::Awake() {
    engine::GameObject* go = gameObject();
    m_camera = go->GetComponent<engine::Camera>();
    if (!m_camera) m_camera = go->AddComponent<engine::Camera>();
    m_transformAnimation = go->GetComponent<App::TransformAnimation>();
    if (!m_transformAnimation) m_transformAnimation = go->AddComponent<App::TransformAnimation>();
    m_fovAnimator = go->GetComponent<CameraFieldOfViewAnimator>();
    if (!m_fovAnimator) m_fovAnimator = go->AddComponent<CameraFieldOfViewAnimator>();
    m_camera->SetFarClipPlane(FAR_CLIP_PLANE);
    setActiveCameraMode(s_configuredMode);
    m_cameraShake = go->AddComponent<CameraShake>();
    // The position the object was placed at serves as an offset from the hero:
    // refreshDefaultOrientation() adds it to the hero's body position.
    m_initialOffset = transform()->position();
    m_initialRotation = transform()->rotation();
    m_defaultOffset = Offset = m_initialOffset;
    // Stays off until OnGameplayStarted() enables it.
    m_camera->SetEnabled(false);
    m_camera->SetFieldOfView(App::ConfigCamera::DEFAULT_FOV);
}

void RoomCamera::setActiveCameraMode(int32_t modeValue) {
    // The range check comes before the cast and takes Ultimate1 as the highest mode, so a mode
    // added after it would be rejected here.
    if (modeValue < 0 || modeValue > static_cast<int32_t>(CameraMode::Ultimate1)) {
        engine::Log::Warning("Invalid camera mode " + std::to_string(modeValue));
        return;
    }
    setActiveCameraMode(static_cast<CameraMode>(modeValue));
}

void RoomCamera::setActiveCameraMode(CameraMode mode) {
    // UpdateStandardMode() calls this every frame, so an unchanged mode must cost nothing and
    // leave its target alone.
    if (m_activeCameraMode && m_activeCameraMode->Mode() == mode) return;
    CameraModeBase* component = nullptr;
    auto it = m_cameraModes.find(mode);
    // Modes are made once and reused, so one that becomes active again still has its earlier
    // state. An empty reference leads to a new component.
    if (it != m_cameraModes.end()) component = it->second.Get();
    if (!component) {
        engine::GameObject* go = gameObject();
        switch (mode) {
        case CameraMode::Follow: {
            auto* follow = go->AddComponent<FollowCameraMode>();
            follow->FollowSpeed = App::ConfigCamera::CAMERA_FOLLOW_SPEED;
            // With facing and sight checks off, this mode only moves the camera, and the rotation
            // set by refreshDefaultOrientation() stands.
            follow->LookAtEnabled = false;
            follow->ViewingPointCheckEnabled = false;
            component = follow;
            break;
        }
        case CameraMode::ZoomInOut: component = go->AddComponent<ZoomInOutCameraMode>(); break;
        case CameraMode::TargetEnemy: component = go->AddComponent<TargetEnemyCameraMode>(); break;
        case CameraMode::Behind: component = go->AddComponent<BehindCameraMode>(); break;
        case CameraMode::Predictive: component = go->AddComponent<PredictiveCameraMode>(); break;
        case CameraMode::Ultimate1: component = go->AddComponent<Ultimate1CameraMode>(); break;
        default: engine::Log::Warning("Invalid camera mode " + std::to_string(static_cast<int>(mode))); return;
        }
        // UpdateStandardMode() calls update() itself; left on, the mode would move the camera a
        // second time in the frame and bypass the checks made there.
        component->AutomaticUpdate = false;
        m_cameraModes[mode] = component;
    }
    if (m_activeCameraMode) {
        // The target is read before the old mode is cleared; the other way round, the new mode
        // would receive null.
        component->setTarget(m_activeCameraMode->getTarget());
        m_activeCameraMode->setTarget(nullptr);
    }
    m_activeCameraMode = component;
    component->initialize(this);
}

void RoomCamera::setActiveCameraModeTarget(GameLogic::ICharacterInstance* target) {
    if (m_activeCameraMode) m_activeCameraMode->setTarget(target);
}

void RoomCamera::shakeCamera(float intensity, float decay) {
    if (CameraShake* shake = m_cameraShake.Get()) shake->shake(intensity, decay);
}

void RoomCamera::endCameraShake() {
    if (CameraShake* shake = m_cameraShake.Get()) shake->endShake();
}

void RoomCamera::SetSceneColor(engine::Color color) {
    engine::RenderSettings::SetFogColor(color);
    if (auto sky = engine::RenderSettings::skybox()) sky->SetColor("_Color", color);
}

engine::Routine RoomCamera::dimLightsRoutine(bool dim, float duration) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run) co_return;
    // A factor of 1 leads back to the plain mood colour, so calling with dim false undoes an
    // earlier dimming.
    const float k = dim ? App::ConfigDungeons::BOSS_TARGET_LIGHTING_INTENSITY : 1.0f;
    const engine::Color mood = run->Mood().FogColor;
    const engine::Color target{mood.r * k, mood.g * k, mood.b * k, mood.a * k};
    m_dimTimer.set(duration);
    while (!m_dimTimer.Idle()) {
        const float v = Easing::Apply(m_dimTimer.normalizedProgress(), Easing::Function::SMOOTHSTEP);
        // The start colour is read afresh each frame, unlike in the mood fade, so the steps
        // compound: at v = 0.5 half of the remaining gap closes in that one frame.
        SetSceneColor(engine::Color::Lerp(engine::RenderSettings::fogColor(), target, v));
        m_dimTimer.tick(engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

engine::RoutineHandle RoomCamera::transitionToMood(const GameLogic::DungeonMood& mood, float duration) {
    // Two fades at once would overwrite each other's colour every frame. The new one starts from
    // whatever colour the stopped one had reached.
    if (m_moodTransitionRoutine.IsRunning()) StopRoutine(m_moodTransitionRoutine);
    m_moodTransitionRoutine = StartRoutine(moodTransitionRoutine(mood.FogColor, duration));
    return m_moodTransitionRoutine;
}

engine::Routine RoomCamera::moodTransitionRoutine(engine::Color target, float duration) {
    const engine::Color source = engine::RenderSettings::fogColor();
    m_moodTimer.set(duration);
    while (!m_moodTimer.Idle()) {
        const float v = Easing::Apply(m_moodTimer.normalizedProgress(), Easing::Function::SMOOTHSTEP);
        SetSceneColor(engine::Color::Lerp(source, target, v));
        // Unscaled time lets the fade keep its length while the game is slowed or paused.
        m_moodTimer.tick(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    m_moodTransitionRoutine.Clear();
}

void RoomCamera::refreshDefaultOrientation() {
    // The largest float values mean no limit. They are set before the hero is looked up, so limits
    // from an earlier floor are lifted even when there is no hero.
    BoundariesMin = {-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};
    BoundariesMax = {3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    GameLogic::ICharacterInstance* hero = run ? run->PrimaryPlayerCharacter() : nullptr;
    if (!hero) return;
    const engine::Vector3 body = hero->BodyPosition();
    // Starting from the pose saved in Awake() rather than the current one keeps the turns of
    // successive floors from adding up.
    transform()->SetPositionAndRotation(body + m_initialOffset, m_initialRotation);
    Orientation = 0;
    GameLogic::Room* room = ViewLookup::ActiveRoom();
    GameLogic::RoomLayout* layout = room ? room->RoomLayout() : nullptr;
    // A missing layout counts as unlocked; only a layout that locks the rotation keeps the
    // orientation at 0.
    if (!layout || !layout->LockCameraRotation) {
        const auto& turns = App::ConfigCamera::RANDOMIZED_STARTING_ROTATION_X;
        Orientation = turns[static_cast<size_t>(PresentationRandom::Range(0, static_cast<int>(turns.size())))];
        const engine::Quaternion turn = engine::Quaternion::AngleAxis(Orientation, engine::Vector3::Up());
        // Turns the camera about the vertical axis through the hero, position and view together,
        // so the hero stays framed alike. A half turn takes an offset of (0, 10, -8) to (0, 10,
        // 8).
        transform()->SetPositionAndRotation(body + turn * (transform()->position() - body),
                                            turn * transform()->rotation());
    }
    // Read back after the turn, so that the teleport glide ends on the side the camera now hangs
    // on.
    m_defaultOffset = Offset = transform()->position() - body;
    m_defaultForward = transform()->forward();
}

void RoomCamera::LateUpdate() { UpdateStandardMode(); }

// Applies the configured mode first, so a change made through SetConfiguredMode() takes effect on
// the next frame with a run. The end ceremony and queued animation tasks then each suspend both
// the mode and the clamping, since otherwise the mode would pull against whatever else moves the
// transform.
void RoomCamera::UpdateStandardMode() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run) return;
    setActiveCameraMode(s_configuredMode);
    if (run->CurrentGameplayState() == GameLogic::GameplayState::END_CEREMONY) return;
    if (App::TransformAnimation* queue = m_transformAnimation.Get(); queue && queue->HasTasks()) return;
    if (m_activeCameraMode) m_activeCameraMode->update(engine::Time::deltaTime());
    const engine::Vector3 p = transform()->position();
    // Clamping follows the mode's move, so no mode needs to know the limits. Each minimum must not
    // exceed its maximum, as std::clamp requires.
    transform()->SetPosition({std::clamp(p.x, BoundariesMin.x, BoundariesMax.x),
                              std::clamp(p.y, BoundariesMin.y, BoundariesMax.y),
                              std::clamp(p.z, BoundariesMin.z, BoundariesMax.z)});
}

engine::Routine RoomCamera::teleportFollowRoutine(GameLogic::ICharacterInstance* character) {
    RoomView* room = RoomView::Current();
    // Held as a reference and fetched again each frame, because the view may disappear while the
    // glide is waiting.
    engine::Ref<CharacterView> view(room ? room->getCharacterViewForCharacter(character) : nullptr);
    // Without a target the mode stays passive; it gets the character back once the queue is empty.
    setActiveCameraModeTarget(nullptr);
    App::TransformAnimation* queue = m_transformAnimation.Get();
    if (queue) {
        auto task = std::make_shared<App::TransformAnimationTask>(
            transform(), TELEPORT_FOLLOW_DURATION, 0.0f,
            App::TransformAnimationTask::DeltaTimeType::UNSCALED_DELTA_TIME);
        // The destination is computed once, from where the character stands as the glide begins.
        // Movement during the glide is caught up by the mode afterwards.
        task->translate(character->BodyPosition() + Offset, false, Easing::Function::IN_CUBIC);
        // Older tasks are dropped so that they neither delay the glide nor prolong the wait below.
        queue->stopAll();
        queue->addTask(task);
        while (queue->HasTasks()) {
            if (CharacterView* v = view.Get()) v->setSpurtTrailActive(false);
            co_await engine::NextFrame{};
        }
    }
    setActiveCameraModeTarget(character);
    m_teleportFollowRoutine.Clear();
}

void RoomCamera::OnGameplayStarted(GameLogic::IActiveDungeon* run) {
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(true);
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // A seamless transition keeps the current field of view; a run that AsRun() cannot resolve is
    // treated as not seamless.
    if ((!active || !active->SeamlessTransition()) && m_fovAnimator)
        m_fovAnimator->setFov(App::ConfigCamera::DEFAULT_FOV);
}

void RoomCamera::OnGameplayEnded(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // The camera stays enabled across a seamless transition, so the picture does not cut out
    // between floors.
    if (active && active->SeamlessTransition()) return;
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
}

void RoomCamera::OnGameplayStateChanged(GameLogic::GameplayState, GameLogic::GameplayState current) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (current == GameLogic::GameplayState::START_CEREMONY_STEP1) {
        if (run && !run->SeamlessTransition()) refreshDefaultOrientation();
        setActiveCameraModeTarget(run ? run->PrimaryPlayerCharacter() : nullptr);
    } else if (current == GameLogic::GameplayState::END_CEREMONY) {
        // The running glide is stopped and the target it had taken away is given back here, as the
        // routine will no longer reach its own last lines.
        if (m_teleportFollowRoutine.IsRunning()) StopRoutine(m_teleportFollowRoutine);
        m_teleportFollowRoutine.Clear();
        setActiveCameraModeTarget(run ? run->PrimaryPlayerCharacter() : nullptr);
    }
}

void RoomCamera::OnCharacterPreTeleport(GameLogic::ICharacterInstance* character) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // Dropping the target before the jump keeps the mode from chasing the new position;
    // teleportFollowRoutine() restores it after the glide.
    if (run && character && character == run->PrimaryPlayerCharacter()) setActiveCameraModeTarget(nullptr);
}

void RoomCamera::OnCharacterTeleported(GameLogic::ICharacterInstance* character) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !character || character != run->PrimaryPlayerCharacter()) return;
    // A second teleport replaces the glide in progress. Were both to run, the older one could hand
    // back the target while the newer one is still moving the camera.
    if (m_teleportFollowRoutine.IsRunning()) StopRoutine(m_teleportFollowRoutine);
    m_teleportFollowRoutine = StartRoutine(teleportFollowRoutine(character));
}

// One list feeds both subscribing and unsubscribing, so the two cannot drift apart. Each name X
// needs a handler called OnX.
#define PV_CAMERA_EVENTS(X) \
    X(GameplayStarted) X(GameplayEnded) X(GameplayStateChanged) X(CharacterPreTeleport) X(CharacterTeleported)

void RoomCamera::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&RoomCamera::On##Name>(this));
    PV_CAMERA_EVENTS(PV_SUB)
#undef PV_SUB
}

void RoomCamera::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&RoomCamera::On##Name>(this));
    PV_CAMERA_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

} // namespace PlayerView
