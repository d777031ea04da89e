#include "gamedata/master/MissionSpecialUnlockItem.h"

#include "gamedata/AbstractMasterImpl.h"
#include "gamedata/TextFormat.h"

namespace GameLogic {

std::string MissionSpecialUnlockItemDefs::Data::GetDescription() const {
    return detail::ConvertLineFeedCode(Description);
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::MissionSpecialUnlockItem, GameLogic::MissionSpecialUnlockItemDefs::Data, int32_t);
