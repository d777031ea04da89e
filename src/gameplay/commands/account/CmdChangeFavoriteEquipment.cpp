/*
 * Forwards the held piece and mark to the static method, which writes the mark directly and skips
 * a null piece.
 */
#include "gameplay/commands/account/CmdChangeFavoriteEquipment.h"

#include "gamedata/user/equipment/IUserEquipment.h"

namespace GameLogic {

engine::Routine CmdChangeFavoriteEquipment::executeRoutine() {
    ExecuteStatic(m_userEquipment.get(), m_IsFavorite);
    co_return;
}

void CmdChangeFavoriteEquipment::ExecuteStatic(IUserEquipment* userEquipment, bool isFavorite) {
    if (userEquipment) userEquipment->SetIsFavorite(isFavorite);
}

} // namespace GameLogic
