/*
 * Holds the shared damage arithmetic and spreads a melee hit to further enemies. CleaveOnHit sends
 * each victim through CmdDealDamageToCharacter, which in turn uses CalculateAttributeDamage, so
 * cleave hits follow the full damage rule.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/combat/DamageUtils.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/collections/ListPool.h"
#include "gamedata/attribute/IAttribute.h"
#include "gameplay/Binder.h"
#include "gameplay/records/DamageType.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"

namespace GameLogic {

double DamageUtils::CalculateNormalDamage(const ICharacterInstance& character) { return character.GetAttack(); }

double DamageUtils::CalculateAttributeDamage(double damage, const IAttribute& sourceAttribute,
                                             const IAttribute& targetAttribute) {
    // A result of 1 keeps a hit without strength from vanishing; the element rate is not applied
    // to it.
    if (damage <= 0) return 1.0;
    return damage * sourceAttribute.GetDamageRate(targetAttribute.GetAttributeType());
}

void DamageUtils::CleaveOnHit(ICharacterInstance* sourceCharacter, const ICharacterInstance* mainTarget,
                              double& totalCleaveDamageDealt, int& totalCleaveKills) {
    // Cleared before any return, so the caller reads zeros when nothing is cleaved.
    totalCleaveDamageDealt = 0;
    totalCleaveKills = 0;
    if (!sourceCharacter) return;
    const double fraction = sourceCharacter->GetCleaveDamagePercent();
    // Written as a negation so that not-a-number ends here as well.
    if (!(fraction > 0)) return;
    IRoom* room = CurrentRun::Room();
    if (!room) return;

    // Borrowed from the pool and handed back at the end; a return added in between would keep it
    // from going back.
    auto list = App::ListPool<ICharacterInstance*>::Get();
    room->getEnemyCharactersWithinRadius(sourceCharacter->BodyPosition(), sourceCharacter->GetAttackRange(),
                                         sourceCharacter, *list);
    for (ICharacterInstance* character : *list) {
        if (character == mainTarget) continue;
        // Read per victim: a hit before may have changed the attacker (attack recovery, buffs).
        const double base =
            std::clamp(fraction * sourceCharacter->GetAttack(), 1.0, std::numeric_limits<double>::max());
        CmdDealDamageToCharacter::ExecuteStatic(sourceCharacter, character, base, DamageType::Cleave, nullptr);
        totalCleaveDamageDealt += base;
        // Readable at once because the death system acts within the damage call. With a share of
        // 0.3 and an attack of 200, three victims add 60 each, 180 in total.
        if (character->IsDead()) ++totalCleaveKills;
    }
    App::ListPool<ICharacterInstance*>::Return(list);
}

} // namespace GameLogic
