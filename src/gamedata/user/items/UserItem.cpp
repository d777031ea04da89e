/*
 * Looks up how many of an item are held, treating a missing row as none.
 */
#include "gamedata/user/items/UserItem.h"

#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

int32_t UserItem::GetAmount(int32_t itemId) const {
    const RowPtr row = GetData(itemId);
    return row ? row->Amount : 0;
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserItem, GameLogic::UserItemDefs::Data, int32_t);
