/*
 * Converts an unlock item's description for display and supplies the table instance.
 */
#include "gamedata/master/MissionSpecialUnlockItem.h"

#include "gamedata/AbstractMasterImpl.h"
#include "foundation/formatting/StringExtensions.h"

namespace GameLogic {

std::string MissionSpecialUnlockItemDefs::Data::GetDescription() const {
    // Returns a new string on every call and leaves Description as loaded.
    return StringExtensions::ConvertLineFeedCode(Description);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::MissionSpecialUnlockItem, GameLogic::MissionSpecialUnlockItemDefs::Data,
                               int32_t);
