#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The capacities of the equipment storages (one row).
struct UserStorageLimitDefs {
    struct Data {
        // The number of equipment pieces the bag and the home storage can hold.
        int32_t Bag = 0;
        int32_t Home = 0;

        int32_t GetPrimaryKey() const { return 0; }
    };
};

BOOST_DESCRIBE_STRUCT(UserStorageLimitDefs::Data, (), (Bag, Home))

class UserStorageLimit final : public UserStorageLimitDefs,
                               public AbstractUser<UserStorageLimit, UserStorageLimitDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserStorageLimit";
    static constexpr bool SINGLE_ROW = true;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserStorageLimit, GameLogic::UserStorageLimitDefs::Data, int32_t);
