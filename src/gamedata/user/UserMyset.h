#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gamedata/AbstractUser.h"
#include "gamedata/EquipmentSlot.h"
#include "gamedata/user/equipment/EquipmentSerials.h"
#include "gamedata/user/equipment/IHasEquipmentParameters.h"
#include "gamedata/user/equipment/IHasUserEquipmentParameters.h"
#include "gamedata/user/equipment/IUserEquipment.h"

namespace GameLogic {

class CharacterInitialEquipment;

// The loadouts: a unit and one owned piece per slot by serial; one loadout is the main one.
struct UserMysetDefs {
    struct Data : public EquipmentSerials, public IHasEquipmentParameters, public IHasUserEquipmentParameters {
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"MysetId"};

        int32_t Id = 0;
        int32_t MysetId = 0;
        bool IsMain = false;
        int32_t UnitId = 0;
        // (The nine serials sit here in the JSON form.)
        // The server's; carried and written back unchanged.
        int32_t ActiveSkillId1 = 0;
        int32_t ActiveSkillId2 = 0;
        int32_t ActiveSkillId3 = 0;
        int32_t ActiveSkillId4 = 0;
        int32_t ActiveSkillId5 = 0;

        // Not persisted: the loadout changed here and must be sent to the server.
        bool NeedUpdate = false;

        int32_t GetPrimaryKey() const { return MysetId; }
        int32_t GetUnitId() const override { return UnitId; }
        EquipmentDic GetEquipmentDic() const override { return MakeEquipmentDic(); }

        // The piece in the slot: the owned piece of its serial (null when no row has it), or for an
        // empty slot the unit's starter piece unless ignoreInitialEquipment; null for UNSPECIFIED.
        std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot slot, bool ignoreInitialEquipment) const;
        // The unit's starter piece for the slot, or null.
        std::shared_ptr<IUserEquipment> GetInitialEquipment(EquipmentSlot slot) const;
        // This very piece is what the loadout wears where it holds the piece.
        bool IsEquipping(const IUserEquipment& piece) const;
        // Empties every slot whose piece (owned or starter) the unit cannot wear or that does not
        // fit the slot, marking the loadout for sending; true when it emptied one.
        bool ForcedDisarmamentOfUnavailableEquipment();

        // Stores the serial (or the piece's) in the slot; a slot outside the nine is logged and
        // changes nothing.
        void SetEquipment(EquipmentSlot slot, int32_t serial) override;
        void SetEquipment(EquipmentSlot slot, const IUserEquipment& piece);
        // Where this loadout holds the piece, by serial: the weapon slot for a weapon, the first
        // armour slot in field order for armour (so a starter piece, serial 0, finds the first
        // empty one); UNSPECIFIED when it holds it nowhere.
        EquipmentSlot GetEquipmentSlot(const IUserEquipment& piece) const;
        void TakeOffEquipment(const IUserEquipment& piece);
        void TakeOffEquipment(EquipmentSlot slot);
        // Changes the unit and empties every slot whose owned piece the new unit cannot wear; the
        // starter pieces are then the new unit's.
        void JobChange(int32_t unitId);
        // Makes this the one main loadout of the registered loadout table.
        void SetMain();

        // A new row read back from this row's JSON.
        std::shared_ptr<Data> Clone() const;
        // A new row with Id, MysetId, IsMain, UnitId and the nine serials of this one.
        std::shared_ptr<Data> GetCopy() const;
        // Copies those thirteen fields from the other row.
        void CopyFrom(const Data& other);

    private:
        // Not persisted: the starter equipment, made on first need for the unit it was made for.
        mutable std::shared_ptr<CharacterInitialEquipment> m_initialEquipment;
        mutable int32_t m_initialEquipmentUnitId = 0;
    };
};

BOOST_DESCRIBE_STRUCT(UserMysetDefs::Data, (),
                      (Id, MysetId, IsMain, UnitId, WeaponDropCount, ArmorDropCount1, ArmorDropCount2, ArmorDropCount3,
                       ArmorDropCount4, ArmorDropCount5, ArmorDropCount6, ArmorDropCount7, ArmorDropCount8,
                       ActiveSkillId1, ActiveSkillId2, ActiveSkillId3, ActiveSkillId4, ActiveSkillId5))

class UserMyset final : public UserMysetDefs, public AbstractUser<UserMyset, UserMysetDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserMyset";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserMyset, GameLogic::UserMysetDefs::Data, int32_t);
