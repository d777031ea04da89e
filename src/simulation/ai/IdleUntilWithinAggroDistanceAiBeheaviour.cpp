#include "simulation/ai/IdleUntilWithinAggroDistanceAiBeheaviour.h"

#include <type_traits>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "foundation/collections/ListPool.h"
#include "gamedata/run/Character.h"
#include "simulation/CharacterInstance.h"
#include "simulation/Room.h"
#include "simulation/RunLookup.h"
#include "simulation/ai/MonsterMeleeAiBehaviour.h"
#include "simulation/ai/MonsterRangedAiBehaviour.h"

namespace AiView {

IdleUntilWithinAggroDistanceAiBeheaviour::IdleUntilWithinAggroDistanceAiBeheaviour(GameLogic::CharacterInstance* character)
    : AiBehaviour(character) {
    const GameLogic::Character* prototype = character ? character->Character() : nullptr;
    const GameLogic::AiBehaviourType type = prototype ? prototype->CoreAiBehaviour() : GameLogic::AiBehaviourType::None;
    if (type == GameLogic::AiBehaviourType::MonsterRanged) {
        m_primaryAi = std::make_unique<MonsterRangedAiBehaviour>(character);
    } else if (type == GameLogic::AiBehaviourType::MonsterMelee) {
        m_primaryAi = std::make_unique<MonsterMeleeAiBehaviour>(character);
    } else {
        engine::Log::Error("No suitable attack AI behaviour specified for " + (character ? character->Name() : std::string()));
    }
}

// The primary AI's pre-update would be handed on here, but neither kind has one of its own
// (the base's does nothing), so the think leaves the primary AI alone until it updates.
static_assert(std::is_same_v<decltype(&MonsterMeleeAiBehaviour::preUpdate), void (AiBehaviour::*)(float)>);
static_assert(std::is_same_v<decltype(&MonsterRangedAiBehaviour::preUpdate), void (AiBehaviour::*)(float)>);

void IdleUntilWithinAggroDistanceAiBeheaviour::update(float dt) {
    if (!m_primaryAi) return;
    if (!m_provoked) {
        GameLogic::CharacterInstance* character = Character();
        GameLogic::Room* room = GameLogic::RunLookup::ActiveRoom();
        if (!character || !room) return;
        const auto nearby = App::ListPool<GameLogic::CharacterInstance*>::Get();
        room->getEnemyCharactersWithinRadius(character->BodyPosition(), App::ConfigGameplay::AGGRO_RANGE_IDLE, character,
                                             *nearby);
        m_provoked = !nearby->empty();
        App::ListPool<GameLogic::CharacterInstance*>::Return(nearby);
        if (!m_provoked) return;
    }
    m_primaryAi->update(dt);
}

} // namespace AiView
