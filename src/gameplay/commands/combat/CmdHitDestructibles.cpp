/*
 * Finds the destructible bodies that overlap a sphere and calls each one's Hit handler with the
 * skill that struck, provided that the source is a player character.
 */
#include "gameplay/commands/combat/CmdHitDestructibles.h"

#include <vector>

#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "gameplay/systems/DestructiblePhysicsBody.h"
#include "gameplay/systems/ICharacterInstance.h"

namespace GameLogic {

engine::Routine CmdHitDestructibles::executeRoutine() {
    ExecuteStatic(m_sourceCharacter, m_position, m_radius, m_fromSkill);
    co_return;
}

void CmdHitDestructibles::ExecuteStatic(ICharacterInstance* sourceCharacter, engine::Vector3 position, float radius,
                                        SkillType fromSkill) {
    if (!sourceCharacter || !sourceCharacter->IsPlayerCharacter()) return;
    // Only the destructible layer is asked, so characters and walls in the sphere do not turn up
    // here.
    const std::vector<engine::Ref<engine::Collider>> colliders =
        engine::Physics::OverlapSphere(position, radius, App::Layers::DestructibleLayerMask);
    for (const auto& collider : colliders) {
        // A hit handler may remove boxes; every collider is checked again before its turn.
        engine::Collider* live = collider.Get();
        if (!live) continue;
        auto* destructible = live->gameObject()->GetComponent<DestructiblePhysicsBody>();
        // The handler may be unset, and a collider may lack the component; both are passed over.
        // An object with two colliders in the sphere is called once for each.
        if (destructible && destructible->Hit) destructible->Hit(fromSkill);
    }
}

} // namespace GameLogic
