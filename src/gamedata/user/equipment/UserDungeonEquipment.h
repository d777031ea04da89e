#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/user/equipment/EquipmentSerials.h"
#include "gamedata/user/equipment/IHasEquipmentParameters.h"
#include "gamedata/user/equipment/IHasUserEquipmentParameters.h"

namespace GameLogic {

// The one row of the run in progress: its unit, its equipment and its five skill slots.
struct UserDungeonEquipmentDefs {
    struct Data : public EquipmentSerials, public IHasUserEquipmentParameters, public IHasEquipmentParameters {
        static constexpr int32_t SKILL_SLOT_COUNT = 5;

        int32_t Id = 0;
        int32_t UnitId = 0;
        // (The nine serials sit here in the JSON form.)
        // The active skill of skill slot 1 to 5; 0 is empty.
        int32_t ActiveSkillId1 = 0;
        int32_t ActiveSkillId2 = 0;
        int32_t ActiveSkillId3 = 0;
        int32_t ActiveSkillId4 = 0;
        int32_t ActiveSkillId5 = 0;

        int32_t GetPrimaryKey() const { return 0; }
        int32_t GetUnitId() const override { return UnitId; }
        // A slot outside the nine is logged and changes nothing.
        void SetEquipment(EquipmentSlot slot, int32_t serial) override;
        EquipmentDic GetEquipmentDic() const override { return MakeEquipmentDic(); }

        // Skill slots 1 to 5; any other number is logged (and answers 0).
        void AssignActiveSkill(int32_t slotNo, int32_t skillId);
        int32_t GetActiveSkillId(int32_t slotNo) const;
        std::array<int32_t, SKILL_SLOT_COUNT> GetActiveSkillIDs() const;
        // The 1-based number of the first skill slot holding the id; 0 when none does.
        int32_t GetSlotNo(int32_t activeSkillId) const;
        // Fills skill slot k with the skill of the unit's k-th skill-tree node (by node number)
        // when the unit has unlocked it, else 0; nothing without the unit's row.
        void UpdateActiveSkill();

    private:
        int32_t* SkillField(int32_t slotNo);
    };
};

BOOST_DESCRIBE_STRUCT(UserDungeonEquipmentDefs::Data, (),
                      (Id, UnitId, WeaponDropCount, ArmorDropCount1, ArmorDropCount2, ArmorDropCount3, ArmorDropCount4,
                       ArmorDropCount5, ArmorDropCount6, ArmorDropCount7, ArmorDropCount8, ActiveSkillId1,
                       ActiveSkillId2, ActiveSkillId3, ActiveSkillId4, ActiveSkillId5))

class UserDungeonEquipment final : public UserDungeonEquipmentDefs,
                                   public AbstractUser<UserDungeonEquipment, UserDungeonEquipmentDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserDungeonEquipment";
    // Its one row travels as a JSON object.
    static constexpr bool SINGLE_ROW = true;

    using AbstractUser::GetData;
    // The row, or null before the first reply that carries it.
    RowPtr GetData() const { return AbstractUser::GetData(0); }

protected:
    // The skill slots always follow the unit's unlocked skills.
    void OnImport() override;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserDungeonEquipment, GameLogic::UserDungeonEquipmentDefs::Data, int32_t);
