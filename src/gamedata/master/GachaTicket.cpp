/*
 * Converts a ticket's description for display and supplies the table instance.
 */
#include "gamedata/master/GachaTicket.h"

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/TextFormat.h"

namespace GameLogic {

std::string GachaTicketDefs::Data::GetDescription() const {
    // Description itself stays raw; each call converts anew.
    return detail::ConvertLineFeedCode(Description);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::GachaTicket, GameLogic::GachaTicketDefs::Data, int32_t);
