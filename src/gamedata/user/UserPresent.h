#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/AbstractUser.h"
#include "gamedata/user/equipment/UniqueEquipment.h"

namespace GameLogic {

// The present box.
struct UserPresentDefs {
    // Days a present may be received, counted from its creation.
    static constexpr int32_t RECEIVE_PERIOD_DAYS = 90;

    // The equipment of a present: taken from the row when first asked for, not refreshed.
    class PresentEquipmentData : public UniqueEquipment {
    public:
        // A present piece carries no enchants.
        std::vector<int32_t> GetEnchantSkillIdList() const override { return {}; }
        std::vector<int32_t> GetEnchantSkillRateList() const override { return {}; }
    };

    struct Data {
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"Id"};

        // Sent back to receive the present.
        int32_t Id = 0;
        int32_t UserId = 0;
        std::string Comment;
        int32_t Kind = 0;
        // The item, unit, ticket or unlock item (kinds other than weapons and armour).
        int32_t PresentObjectId = 0;
        int32_t Amount = 0;
        // The weapon or armour master id (kinds 6 and 7).
        int32_t EquipmentId = 0;
        int32_t Rarity = 0;
        int32_t Attribute = 0;
        bool IsReceived = false;
        std::string ReceivedAt;
        std::string CreatedAt;
        std::string UpdatedAt;

        int32_t GetPrimaryKey() const { return Id; }
        int32_t GetKind() const { return Kind; }
        int32_t GetAmount() const { return Amount; }
        const std::string& GetComment() const { return Comment; }
        // EquipmentId for weapons and armour, else PresentObjectId.
        int32_t GetMasterDataId() const;
        std::string GetName() const;
        std::string GetDescription() const;
        bool IsEquipment() const;
        bool IsConsumable() const;
        bool IsOther() const;
        // " x" and the amount; empty for units, weapons and armour.
        std::string GetAmountStr() const;
        std::string GetReceivedAtMessage() const;
        // Date-time ticks; the minimum date-time when the text does not parse.
        int64_t GetReceivedAt() const;
        int64_t GetCreatedAt() const;
        // The time left to receive, on the server clock: whole days, or hours in the last day.
        std::string GetDeadlineMessage() const;
        // Whether the player may take it now: units always; weapons and armour when the bag has
        // room for the amount; anything else when the amount is within what may still be held
        // (never for a mission unlock, which answers -1 there).
        bool CanReceive() const;
        const PresentEquipmentData& GetPresentEquipment() const;

    private:
        mutable std::optional<PresentEquipmentData> m_presentEquipment;
    };
};

BOOST_DESCRIBE_STRUCT(UserPresentDefs::Data, (),
                      (Id, UserId, Comment, Kind, PresentObjectId, Amount, EquipmentId, Rarity, Attribute, IsReceived,
                       ReceivedAt, CreatedAt, UpdatedAt))

class UserPresent final : public UserPresentDefs, public AbstractUser<UserPresent, UserPresentDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserPresent";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserPresent, GameLogic::UserPresentDefs::Data, int32_t);
