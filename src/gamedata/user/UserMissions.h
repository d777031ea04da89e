#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/AbstractUser.h"
#include "gamedata/user/equipment/UniqueEquipment.h"

namespace GameLogic {

// The normal missions (the daily and special lists share the row).
struct UserMissionsDefs {
    static constexpr int32_t TRUE_FLAG = 1;

    // The reward piece of a mission.
    class RewardEquipment : public UniqueEquipment {
    public:
        int32_t EnchantSkillId1 = 0;
        int32_t EnchantSkillId2 = 0;
        int32_t EnchantSkillId3 = 0;
        int32_t EnchantSkillId4 = 0;
        int32_t EnchantSkillRate1 = 0;
        int32_t EnchantSkillRate2 = 0;
        int32_t EnchantSkillRate3 = 0;
        int32_t EnchantSkillRate4 = 0;
        std::string CreatedAt;
        std::string UpdatedAt;

        // All four slots in order, empty ones included.
        std::vector<int32_t> GetEnchantSkillIdList() const override;
        std::vector<int32_t> GetEnchantSkillRateList() const override;
    };

    struct Data {
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"Id"};

        int32_t Id = 0;
        int32_t UserId = 0;
        // Sent back to receive the reward.
        int32_t MissionId = 0;
        int32_t Progress = 0;
        int32_t Goal = 0;
        // TRUE_FLAG once the reward was received.
        int32_t IsReceived = 0;
        std::string MissionName;
        std::string MissionText;
        // The server's list; no client rule reads it.
        int32_t MissionType = 0;
        // The reward for kinds other than weapons and armour.
        int32_t RewardId = 0;
        int32_t RewardKind = 0;
        int32_t RewardAmount = 0;
        // The reward piece for weapons and armour.
        UserMissionsDefs::RewardEquipment RewardEquipment;

        int32_t GetPrimaryKey() const { return Id; }
        const std::string& GetName() const { return MissionName; }
        const std::string& GetMissionText() const { return MissionText; }
        bool GetReceivedFlg() const { return IsReceived == TRUE_FLAG; }
        // Progress / Goal in single precision; with a goal of 0, 1 once the progress is not
        // negative (the division has no value).
        float GetProgressRate() const;
        int32_t GetRewardKind() const { return RewardKind; }
        // The piece's master id for weapons and armour, else RewardId.
        int32_t GetRewardId() const;
        std::string GetRewardName() const;
        bool IsEquipment() const;
        bool IsSuccess() const { return Progress == Goal; }
        bool CanReceive() const { return IsReceived != TRUE_FLAG && Progress == Goal; }
    };
};

BOOST_DESCRIBE_STRUCT(UserMissionsDefs::RewardEquipment, (),
                      (Kind, EquipmentId, Rarity, Attribute, EnchantSkillId1, EnchantSkillId2, EnchantSkillId3,
                       EnchantSkillId4, EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4,
                       CreatedAt, UpdatedAt))
BOOST_DESCRIBE_STRUCT(UserMissionsDefs::Data, (),
                      (Id, UserId, MissionId, Progress, Goal, IsReceived, MissionName, MissionText, MissionType,
                       RewardId, RewardKind, RewardAmount, RewardEquipment))

class UserMissions final : public UserMissionsDefs, public AbstractUser<UserMissions, UserMissionsDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserMissions";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserMissions, GameLogic::UserMissionsDefs::Data, int32_t);
