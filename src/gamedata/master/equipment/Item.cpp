/*
 * Instantiates the item table and converts the line feeds of a description on each read, while the
 * row keeps the raw text.
 */
#include "gamedata/master/equipment/Item.h"

#include "gamedata/AbstractMasterImpl.h"
#include "foundation/formatting/StringExtensions.h"

namespace GameLogic {

std::string ItemDefs::Data::GetDescription() const { return StringExtensions::ConvertLineFeedCode(Description); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Item, GameLogic::ItemDefs::Data, int32_t);
