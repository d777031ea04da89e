/*
 * Declares the rows that tie an in-run event to a skit group, and their table. Each row names the
 * event, the voice actor and unit groups it applies to, and a weight exposed through IHaveWeight.
 * The table is keyed by three of the row's ids combined.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"

namespace GameLogic {

// Which skit group an in-run event shows, by weight, for a main character and a voice cast.
struct SkitConditionDefs {
    // Rows store these values as plain numbers in Condition, so renumbering a member would change
    // the meaning of existing data.
    enum class SkitType : int32_t {
        SpawnBoss = 1,
        KillBoss = 2,
        SpawnRareEnemy = 3,
        LevelUp = 4,
        UseViolentItem = 5,
        KillMultiEnemy4To6 = 6,
        KillMultiEnemy7To9 = 7,
        KillMultiEnemy10To12 = 8,
        KillMultiEnemy13To14 = 9,
        KillMultiEnemy15 = 10,
        StartSpecialQuest = 11,
        StartSpecialQuestArea = 12,
    };
    struct Data : public IHaveWeight {
        int32_t Id = 0;
        int32_t SkitConditionId = 0;
        int32_t VoiceActorGroupId = 0;
        int32_t UnitGroupId = 0;
        // A SkitType value.
        int32_t Condition = 0;
        int32_t Weight = 0;
        // The skit group shown.
        int32_t SkitGroupId = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            // Holds the row's SkitConditionId, not its Condition.
            int32_t SkitCondition = 0;
            int32_t VoiceActorGroupId = 0;
            int32_t UnitGroupId = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iSkitCondition, int32_t iVoiceActorGroupId, int32_t iUnitGroupId)
                : SkitCondition(iSkitCondition), VoiceActorGroupId(iVoiceActorGroupId), UnitGroupId(iUnitGroupId) {}
            // Compares all three ids, member by member.
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            // Equal keys give equal hashes, but order is lost: (1, 2, 3) and (3, 2, 1) both give
            // 0, so equality must settle collisions.
            int32_t GetHashCode() const { return SkitCondition ^ VoiceActorGroupId ^ UnitGroupId; }
        };

        // Condition, Weight and SkitGroupId are not in the key; rows that differ only in those
        // share one key.
        UniqueKey GetPrimaryKey() const { return UniqueKey(SkitConditionId, VoiceActorGroupId, UnitGroupId); }
        int32_t GetWeight() const override { return Weight; }
    };
};

// Row and key are described separately, so a change to the key's fields must be repeated in the
// second list.
BOOST_DESCRIBE_STRUCT(SkitConditionDefs::Data, (),
                      (Id, SkitConditionId, VoiceActorGroupId, UnitGroupId, Condition, Weight, SkitGroupId))
BOOST_DESCRIBE_STRUCT(SkitConditionDefs::Data::UniqueKey, (), (SkitCondition, VoiceActorGroupId, UnitGroupId))

class SkitCondition final
    : public SkitConditionDefs,
      public AbstractMaster<SkitCondition, SkitConditionDefs::Data, SkitConditionDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "SkitCondition";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::SkitCondition, GameLogic::SkitConditionDefs::Data,
                             GameLogic::SkitConditionDefs::Data::UniqueKey);
