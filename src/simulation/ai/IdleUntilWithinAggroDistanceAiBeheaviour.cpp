/*
 * Wraps a monster's attack AI and holds back its updates until an enemy has come near once. The
 * inner AI is chosen at construction, and from then on a single flag that is never cleared decides
 * whether updates reach it.
 */
#include "simulation/ai/IdleUntilWithinAggroDistanceAiBeheaviour.h"

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "foundation/collections/ListPool.h"
#include "gamedata/run/Character.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"
#include "simulation/ai/MonsterMeleeAiBehaviour.h"
#include "simulation/ai/MonsterRangedAiBehaviour.h"

namespace AiView {

IdleUntilWithinAggroDistanceAiBeheaviour::IdleUntilWithinAggroDistanceAiBeheaviour(
    GameLogic::CharacterInstance* character)
    : AiBehaviour(character) {
    const GameLogic::Character* prototype = character ? character->Character() : nullptr;
    const GameLogic::AiBehaviourType type = prototype ? prototype->CoreAiBehaviour() : GameLogic::AiBehaviourType::None;
    // Any other type logs an error and leaves no inner AI, so the monster never acts on its
    // updates.
    if (type == GameLogic::AiBehaviourType::MonsterRanged) {
        m_primaryAi = std::make_unique<MonsterRangedAiBehaviour>(character);
    } else if (type == GameLogic::AiBehaviourType::MonsterMelee) {
        m_primaryAi = std::make_unique<MonsterMeleeAiBehaviour>(character);
    } else {
        engine::Log::Error("No suitable attack AI behaviour specified for " +
                           (character ? character->Name() : std::string()));
    }
}

// Forwarded while still idle too, so the inner AI misses no elapsed time.
void IdleUntilWithinAggroDistanceAiBeheaviour::preUpdate(float dt) {
    if (m_primaryAi) m_primaryAi->preUpdate(dt);
}

void IdleUntilWithinAggroDistanceAiBeheaviour::update(float dt) {
    if (!m_primaryAi) return;
    if (!m_provoked) {
        GameLogic::CharacterInstance* character = Character();
        GameLogic::Room* room = GameLogic::RunLookup::ActiveRoom();
        // Without an active room the monster stays idle and asks again at its next think.
        if (!character || !room) return;
        const auto nearby = App::ListPool<GameLogic::CharacterInstance*>::Get();
        room->getEnemyCharactersWithinRadius(character->BodyPosition(), App::ConfigGameplay::AGGRO_RANGE_IDLE,
                                             character, *nearby);
        m_provoked = !nearby->empty();
        // The pooled list is read before it goes back, as it may be reused afterwards.
        App::ListPool<GameLogic::CharacterInstance*>::Return(nearby);
        if (!m_provoked) return;
    }
    // Also reached in the very think that provoked the monster, so it reacts without waiting
    // another interval.
    m_primaryAi->update(dt);
}

} // namespace AiView
