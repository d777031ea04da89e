/*
 * Carries a pooled box through its spawns: Awake adds the collider and body, initialize puts the
 * box into play, hits lead to an activation command, and destroy hands it back. m_spawned marks
 * the time in play; while it is false, activate, destroy and Update do nothing. Activating only
 * counts and sends the command, so taking the box out of the room is left to destroy and
 * OnDestroy.
 */
#include "simulation/boosts/DungeonBoost.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/config/Tags.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/run/CmdActivateDungeonBoost.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

void DungeonBoost::Awake() {
    engine::GameObject* object = gameObject();
    m_sphereCollider = object->AddComponent<engine::SphereCollider>();
    m_sphereCollider->SetIsTrigger(true);
    m_sphereCollider->SetEnabled(false);
    m_destructiblePhysicsBody = object->AddComponent<GameLogic::DestructiblePhysicsBody>();
    m_destructiblePhysicsBody->Hit = [this](SkillType fromSkill) { onHit(fromSkill); };
}

// The activation count is not reset here: a reused box relies on cleanUpForReuse for that, or its
// spent count would block activate.
void DungeonBoost::initialize(engine::Vector3 spawnWorldPt, const DungeonBoostProperties& props) {
    gameObject()->SetTag(std::string(App::Tags::DUNGEON_BOOST));
    transform()->SetPosition(spawnWorldPt);
    m_properties = props;
    if (engine::SphereCollider* sphere = m_sphereCollider.Get()) {
        sphere->SetRadius(props.Radius);
        sphere->SetEnabled(true);
    }
    m_spawned = true;
    if (Room* room = RunLookup::ActiveRoom()) room->ActiveDungeonBoosts().push_back(this);
}

void DungeonBoost::onHit(SkillType fromSkill) {
    if (m_properties.ActivationType == DungeonBoostActivationType::DestructibleHit) activate(fromSkill);
}

void DungeonBoost::activate(SkillType fromSkill) {
    if (!m_spawned || m_numActivations >= m_properties.NumActivationsMax) return;
    // Counted before the command is sent: with a maximum of 1, the first hit raises 0 to 1 and the
    // next is refused. Without a processor the activation is still spent.
    ++m_numActivations;
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdActivateDungeonBoost>(this, fromSkill), 0.0f);
}

void DungeonBoost::leaveRoom() {
    Room* room = RunLookup::ActiveRoom();
    if (!room) return;
    auto& boxes = room->ActiveDungeonBoosts();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

void DungeonBoost::destroy() {
    if (!m_spawned) return;
    // Cleared first, so a destroy called again from a listener of the event below returns at once.
    m_spawned = false;
    if (IEventBus* bus = Binder::EventBus()) bus->DungeonBoostPreDestroy(this);
    // Comes before the pool return because initialize appends without looking for an existing
    // entry.
    leaveRoom();
    if (IObjectPool<IDungeonBoost>* pool = Binder::DungeonBoostPool())
        pool->returnObject(static_cast<IDungeonBoost*>(this));
    else
        gameObject()->SetActive(false);
}

void DungeonBoost::cleanUpForReuse() {
    TemplateType = PlayerView::DungeonBoostTemplateType::None;
    if (engine::SphereCollider* sphere = m_sphereCollider.Get()) sphere->SetEnabled(false);
    // Left set, this would make Update remove the next spawn as soon as it was off screen.
    m_destroyWhenOffscreen = false;
    m_numActivations = 0;
    m_spawned = false;
}

void DungeonBoost::Update() {
    if (!m_destroyWhenOffscreen || !m_spawned) return;
    const PlayerView::IRoomView* view = PlayerView::Binder::RoomView();
    if (!view || !view->isDungeonBoostOnscreen(*this)) destroy();
}

void DungeonBoost::OnDestroy() {
    // A box whose object goes with its scene leaves no dangling entry in the room.
    if (m_spawned) leaveRoom();
    m_spawned = false;
}

} // namespace GameLogic
