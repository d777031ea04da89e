/*
 * Declares the account link row and its table, so a button's address is looked up in data by
 * AccountId.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The addresses of the social-account buttons.
struct TwitterAccountDefs {
    struct Data {
        int32_t Id = 0;
        // 1 the animation's account, 2 the game's account.
        int32_t AccountId = 0;
        std::string Link;

        // Keyed by AccountId, not by the Id column.
        int32_t GetPrimaryKey() const { return AccountId; }
    };
};

// Members must be listed here to be part of the row's description.
BOOST_DESCRIBE_STRUCT(TwitterAccountDefs::Data, (), (Id, AccountId, Link))

class TwitterAccount final : public TwitterAccountDefs,
                             public AbstractMaster<TwitterAccount, TwitterAccountDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "TwitterAccount";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::TwitterAccount, GameLogic::TwitterAccountDefs::Data, int32_t);
