/*
 * Links enchant skills to groups, with a weight for each link. GetList gathers the candidates of a
 * group, whose weights can be read through IHaveWeight, and each row's EnchantSkillId then leads
 * to the EnchantSkill row with the name and effects. The composite key addresses one skill within
 * one group.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"

namespace GameLogic {

// The weighted enchant skills of each enchant-skill group.
struct EnchantSkillGroupDefs {
    struct Data : public IHaveWeight {
        int32_t Id = 0;
        int32_t GroupId = 0;
        int32_t EnchantSkillId = 0;
        int32_t Weight = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t GroupId = 0;
            int32_t EnchantSkillId = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iGroupId, int32_t iEnchantSkillId) : GroupId(iGroupId), EnchantSkillId(iEnchantSkillId) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            // XOR gives the same hash to swapped ids, so (2, 7) and (7, 2) both yield 5; such keys
            // differ only by the equality check.
            int32_t GetHashCode() const { return GroupId ^ EnchantSkillId; }
        };

        // Built from the two ids on each call; the same skill may appear in several groups, so
        // EnchantSkillId alone would not identify a row.
        UniqueKey GetPrimaryKey() const { return UniqueKey(GroupId, EnchantSkillId); }
        int32_t GetWeight() const override { return Weight; }
    };
};

// The row and its key are described separately, and the key's description holds just the two ids
// that form it.
BOOST_DESCRIBE_STRUCT(EnchantSkillGroupDefs::Data, (), (Id, GroupId, EnchantSkillId, Weight))
BOOST_DESCRIBE_STRUCT(EnchantSkillGroupDefs::Data::UniqueKey, (), (GroupId, EnchantSkillId))

class EnchantSkillGroup final
    : public EnchantSkillGroupDefs,
      public AbstractMaster<EnchantSkillGroup, EnchantSkillGroupDefs::Data, EnchantSkillGroupDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "EnchantSkillGroup";

    using AbstractTable::GetList;
    // A new list of the rows with that GroupId, in table order.
    RowList GetList(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EnchantSkillGroup, GameLogic::EnchantSkillGroupDefs::Data,
                             GameLogic::EnchantSkillGroupDefs::Data::UniqueKey);
