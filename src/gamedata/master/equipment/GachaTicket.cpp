/*
 * Instantiates the ticket table and passes the stored description through the line-feed conversion
 * each time it is read, leaving the field unchanged.
 */
#include "gamedata/master/equipment/GachaTicket.h"

#include "gamedata/AbstractMasterImpl.h"
#include "foundation/formatting/StringExtensions.h"

namespace GameLogic {

std::string GachaTicketDefs::Data::GetDescription() const { return StringExtensions::ConvertLineFeedCode(Description); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::GachaTicket, GameLogic::GachaTicketDefs::Data, int32_t);
