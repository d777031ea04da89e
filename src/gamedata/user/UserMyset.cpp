/*
 * Resolves a loadout's slots into pieces and changes what they hold. The row stores serials only,
 * so a lookup goes from slot to serial to the registered weapon or armour table, and serial 0
 * leads to the unit's starter piece instead. Searches run the other way, from a piece's serial to
 * its slot. Slot writes end in StoreSerial, and the methods that judge whether a unit can wear a
 * piece empty the slot by storing 0.
 */
#include "gamedata/user/UserMyset.h"

#include "engine/Log.h"
#include "gamedata/AbstractUserImpl.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/stats/CharacterInitialEquipment.h"
#include "gamedata/user/equipment/EquipmentSlotText.h"
#include "gamedata/user/equipment/IEquipmentExtension.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

void UserMysetDefs::Data::SetEquipment(EquipmentSlot slot, int32_t serial) {
    if (!StoreSerial(slot, serial)) {
        engine::Log::Error("存在しない装備部位にセットしてるぞ！ \n myset id : " + std::to_string(MysetId) +
                           ", \n iTargetSlot " + EquipmentSlotText(slot));
    }
}

void UserMysetDefs::Data::SetEquipment(EquipmentSlot slot, const IUserEquipment& piece) {
    SetEquipment(slot, piece.GetDropCount());
}

// Keeps one starter set and rebuilds it when UnitId differs from the unit it was made for. UnitId
// is a public field, so it can change without JobChange, and this comparison catches that.
std::shared_ptr<IUserEquipment> UserMysetDefs::Data::GetInitialEquipment(EquipmentSlot slot) const {
    if (!m_initialEquipment || m_initialEquipmentUnitId != UnitId) {
        m_initialEquipment = std::make_shared<CharacterInitialEquipment>(UnitId);
        m_initialEquipmentUnitId = UnitId;
    }
    return m_initialEquipment->GetUserEquipment(slot);
}

std::shared_ptr<IUserEquipment> UserMysetDefs::Data::GetEquipment(EquipmentSlot slot,
                                                                  bool ignoreInitialEquipment) const {
    if (slot == EquipmentSlot::UNSPECIFIED) {
        return nullptr;
    }
    const int32_t serial = GetSerial(slot);
    // Serial 0 marks an empty slot, so it must be handled before the table lookup.
    if (serial == 0) {
        return ignoreInitialEquipment ? nullptr : GetInitialEquipment(slot);
    }
    UserData* user = detail::RegisteredUserData();
    if (!user) {
        return nullptr;
    }
    if (slot == EquipmentSlot::Weapon) {
        return user->UserWeapons->GetData(serial);
    }
    return user->UserArmors->GetData(serial);
}

// Compares addresses, not serials: another object with the same serial is not the worn piece. A
// piece the loadout does not hold gives UNSPECIFIED, then null, and so false.
bool UserMysetDefs::Data::IsEquipping(const IUserEquipment& piece) const {
    return GetEquipment(GetEquipmentSlot(piece), false).get() == &piece;
}

bool UserMysetDefs::Data::ForcedDisarmamentOfUnavailableEquipment() {
    bool disarmed = false;
    // The map is returned by value, so emptying slots inside the loop does not disturb the
    // iteration.
    for (const auto& [slot, serial] : GetEquipmentDic()) {
        const auto piece = GetEquipment(slot, false);
        // A serial whose row is not found gives no piece to judge and stays in its slot.
        if (piece && (!piece->IsEquipable(UnitId) || !IEquipmentExtension::CanEquip(*piece, slot))) {
            NeedUpdate = true;
            StoreSerial(slot, 0);
            disarmed = true;
        }
    }
    return disarmed;
}

EquipmentSlot UserMysetDefs::Data::GetEquipmentSlot(const IUserEquipment& piece) const {
    const int32_t serial = piece.GetDropCount();
    switch (piece.GetKind()) {
    case KindInformation::Kind::Weapon:
        return serial == WeaponDropCount ? EquipmentSlot::Weapon : EquipmentSlot::UNSPECIFIED;
    case KindInformation::Kind::Armor:
        for (const auto& [slot, held] : GetEquipmentDic()) {
            // Weapons and armour live in separate tables and are looked up by serial in each, so a
            // weapon with serial 5 must not match an armour piece with serial 5.
            if (slot != EquipmentSlot::Weapon && held == serial) {
                return slot;
            }
        }
        return EquipmentSlot::UNSPECIFIED;
    default: return EquipmentSlot::UNSPECIFIED;
    }
}

void UserMysetDefs::Data::TakeOffEquipment(const IUserEquipment& piece) {
    const EquipmentSlot slot = GetEquipmentSlot(piece);
    // Without this check, a piece the loadout does not hold would reach SetEquipment with
    // UNSPECIFIED and be logged as an error.
    if (slot != EquipmentSlot::UNSPECIFIED) {
        SetEquipment(slot, 0);
    }
}

void UserMysetDefs::Data::TakeOffEquipment(EquipmentSlot slot) { SetEquipment(slot, 0); }

void UserMysetDefs::Data::JobChange(int32_t unitId) {
    UnitId = unitId;
    UserData* user = detail::RegisteredUserData();
    // Walks the enum values from Weapon to FingerLeft, so the slots must stay contiguous between
    // those two.
    for (int32_t value = static_cast<int32_t>(EquipmentSlot::Weapon);
         value <= static_cast<int32_t>(EquipmentSlot::FingerLeft); ++value) {
        const auto slot = static_cast<EquipmentSlot>(value);
        const int32_t serial = GetSerial(slot);
        // Without user data no piece can be judged, so the serials stay as they are.
        if (serial == 0 || !user) {
            continue;
        }
        std::shared_ptr<const IUserEquipment> piece;
        if (slot == EquipmentSlot::Weapon) {
            if (user->UserWeapons) piece = user->UserWeapons->GetData(serial);
        } else if (user->UserArmors) {
            piece = user->UserArmors->GetData(serial);
        }
        if (piece && !piece->IsEquipable(unitId)) {
            StoreSerial(slot, 0);
        }
    }
    // Drops the old starter set; GetInitialEquipment builds the next one when it is asked for.
    m_initialEquipment.reset();
}

void UserMysetDefs::Data::SetMain() {
    if (UserData* user = detail::RegisteredUserData(); user && user->UserMysets) {
        // Clears every row first, this one included if it is in the table, so the flag must be set
        // after the loop. With no table registered, only this row changes.
        for (const auto& row : user->UserMysets->GetList()) {
            if (row) row->IsMain = false;
        }
    }
    IsMain = true;
}

std::shared_ptr<UserMysetDefs::Data> UserMysetDefs::Data::Clone() const {
    auto copy = std::make_shared<Data>();
    App::JsonUtils::CopyInto(*this, *copy);
    return copy;
}

std::shared_ptr<UserMysetDefs::Data> UserMysetDefs::Data::GetCopy() const {
    auto copy = std::make_shared<Data>();
    copy->CopyFrom(*this);
    return copy;
}

// Leaves the active skill ids, NeedUpdate and the cached starter set of the target alone. In a new
// row from GetCopy, the five skill ids are therefore 0.
void UserMysetDefs::Data::CopyFrom(const Data& other) {
    Id = other.Id;
    MysetId = other.MysetId;
    IsMain = other.IsMain;
    UnitId = other.UnitId;
    for (EquipmentSlot slot : FIELD_ORDER) {
        StoreSerial(slot, other.GetSerial(slot));
    }
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserMyset, GameLogic::UserMysetDefs::Data, int32_t);
