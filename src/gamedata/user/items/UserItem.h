/*
 * Describes the table of held items, keyed by ItemId and not by Id, with a lookup that spares
 * callers the null check on the row.
 */
#pragma once
#include <array>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The consumable items held.
struct UserItemDefs {
    struct Data {
        // Must stay in step with GetPrimaryKey, as both have to name the same field.
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"ItemId"};

        int32_t Id = 0;
        int32_t ItemId = 0;
        int32_t Amount = 0;

        int32_t GetPrimaryKey() const { return ItemId; }
    };
};

BOOST_DESCRIBE_STRUCT(UserItemDefs::Data, (), (Id, ItemId, Amount))

class UserItem final : public UserItemDefs, public AbstractUser<UserItem, UserItemDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserItem";

    // The amount held; 0 without a row.
    int32_t GetAmount(int32_t itemId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserItem, GameLogic::UserItemDefs::Data, int32_t);
