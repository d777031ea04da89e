/*
 * Raises the activation event before it destroys the box, so handlers receive a box that this
 * command hasn't destroyed yet; a null box does neither.
 */
#include "gameplay/commands/run/CmdActivateDungeonBoost.h"

#include "gameplay/Binder.h"
#include "gameplay/systems/IDungeonBoost.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdActivateDungeonBoost::executeRoutine() {
    if (!m_dungeonBoost) co_return;
    if (IEventBus* bus = Binder::EventBus()) bus->DungeonBoostActivated(m_dungeonBoost, m_fromSkill);
    if (m_dungeonBoost->DoDestroyOnActivation()) m_dungeonBoost->destroy();
}

} // namespace GameLogic
