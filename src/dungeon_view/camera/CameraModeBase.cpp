/*
 * Holds what the camera modes share: the automatic update after the frame's other updates, and the
 * lookups of the target's body and of the room camera's offset.
 */
#include "dungeon_view/camera/CameraModeBase.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/config/ConfigApp.h"
#include "app/config/ConfigCamera.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/CameraMath.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/maths/MathUtil.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/movement/PhysicsUtil.h"

namespace PlayerView {

using namespace CameraMath;
using App::ConfigCamera;

void CameraModeBase::LateUpdate() {
    if (AutomaticUpdate) update(engine::Time::deltaTime());
}

// On false the output is left unwritten, so callers must return before using it. A body without a
// capsule is accepted; only a disabled capsule rejects the target.
bool CameraModeBase::TargetBody(engine::Vector3& bodyPosition) const {
    GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(TargetCharacter);
    GameLogic::PhysicsBody* body = c ? c->PhysicsBody() : nullptr;
    if (!body || !body->Transform()) return false;
    engine::CharacterController* capsule = body->CharacterController();
    if (capsule && !capsule->enabled()) return false;
    bodyPosition = body->Transform()->position();
    return true;
}

// Before initialize has set the room camera the offset is zero, which would put a mode's goal on
// the body itself.
engine::Vector3 CameraModeBase::Offset() const { return RoomCamera ? RoomCamera->Offset : engine::Vector3::Zero(); }

} // namespace PlayerView
