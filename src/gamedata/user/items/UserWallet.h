#pragma once
#include <string_view>

#include "gamedata/AbstractUser.h"
#include "gamedata/ResourceType.h"

namespace GameLogic {

// The player's currencies (one row).
struct UserWalletDefs {
    struct Data {
        double Coin = 0.0;
        double FreeDiamond = 0.0;
        double PaidDiamond = 0.0;
        double GoldTicket = 0.0;

        int32_t GetPrimaryKey() const { return 0; }
    };
};

BOOST_DESCRIBE_STRUCT(UserWalletDefs::Data, (), (Coin, FreeDiamond, PaidDiamond, GoldTicket))

class UserWallet final : public UserWalletDefs, public AbstractUser<UserWallet, UserWalletDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserWallet";
    static constexpr bool SINGLE_ROW = true;

    // Paid and free diamonds together; 0 before a reply has brought the wallet.
    double Diamond() const;
    // The field of the resource; 0 for any other value or without the row.
    double GetResourceAmount(ResourceType type) const;
    // Stores the amount; coins at most the "COIN" limit (no cap without that limit row). Any
    // other value changes nothing. Without a row yet, the row is made, so that the amount is
    // not lost before the first reply.
    void SetResourceAmount(ResourceType type, double amount);
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserWallet, GameLogic::UserWalletDefs::Data, int32_t);
