#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The timed boosts of items.
struct UserItemEffectDefs {
    struct Data {
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"ItemId"};
        static constexpr float ACTIVE_RATE = 1.5f;
        static constexpr float INACTIVE_RATE = 1.0f;

        int32_t Id = 0;
        int32_t ItemId = 0;
        int32_t Amount = 0;
        // The period of the boost, as date-and-time texts; read as local date-times.
        std::string BuffStart;
        std::string BuffEnd;

        int32_t GetPrimaryKey() const { return ItemId; }
        // 1.5 while the period holds now, else 1.0.
        float GetRate() const;
        // Now on the local clock is neither before the start nor after the end. A text that
        // does not parse is the minimum date-time.
        bool IsPeriodInner() const;
        int64_t GetBuffStart() const { return m_startTicks; }
        int64_t GetBuffEnd() const { return m_endTicks; }

        // Reads the period's texts once per JSON read.
        void OnAfterDeserialize();

    private:
        int64_t m_startTicks = 0;
        int64_t m_endTicks = 0;
    };
};

BOOST_DESCRIBE_STRUCT(UserItemEffectDefs::Data, (), (Id, ItemId, Amount, BuffStart, BuffEnd))

class UserItemEffect final : public UserItemEffectDefs,
                             public AbstractUser<UserItemEffect, UserItemEffectDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserItemEffect";

    // The default without a row for the item, else the row's rate.
    float GetRate(int32_t itemId, float defaultRate) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserItemEffect, GameLogic::UserItemEffectDefs::Data, int32_t);
