/*
 * Turns a present's row into what the box shows and into the answer whether it can be taken. The
 * kind steers nearly everything: it selects the id used for name and description, whether an
 * amount is shown, and which capacity is asked for. The deadline is computed from the creation
 * text and the current time, both in ticks.
 */
#include "gamedata/user/UserPresent.h"

#include "app/context/Binder.h"
#include "foundation/formatting/ParseUtil.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/AbstractUserImpl.h"
#include "gamedata/user/items/ItemUtility.h"

namespace GameLogic {

namespace {

bool IsKind(int32_t kind, KindInformation::Kind expected) { return kind == static_cast<int32_t>(expected); }

// Falls back to the device's time when no server clock is bound.
int64_t ServerNowTicks() {
    const App::IServerTime* clock = App::Binder::ServerTime();
    return clock ? clock->ServerDateTime() : TimeUtil::CurrentTimeInTicks();
}

} // namespace

int32_t UserPresentDefs::Data::GetMasterDataId() const { return IsEquipment() ? EquipmentId : PresentObjectId; }

std::string UserPresentDefs::Data::GetName() const { return ItemUtility::GetName(Kind, GetMasterDataId()); }

std::string UserPresentDefs::Data::GetDescription() const {
    return ItemUtility::GetDescription(Kind, GetMasterDataId());
}

bool UserPresentDefs::Data::IsEquipment() const {
    return IsKind(Kind, KindInformation::Kind::Weapon) || IsKind(Kind, KindInformation::Kind::Armor);
}

bool UserPresentDefs::Data::IsConsumable() const { return IsKind(Kind, KindInformation::Kind::Item); }

// Units count as other too, being neither items nor equipment.
bool UserPresentDefs::Data::IsOther() const { return !IsConsumable() && !IsEquipment(); }

std::string UserPresentDefs::Data::GetAmountStr() const {
    if (IsKind(Kind, KindInformation::Kind::Unit) || IsEquipment()) {
        return std::string();
    }
    return " x" + std::to_string(Amount);
}

std::string UserPresentDefs::Data::GetReceivedAtMessage() const { return "受け取り日: " + ReceivedAt; }

// Ticks start at the minimum date-time, so 0 is what a text that cannot be parsed gives.
int64_t UserPresentDefs::Data::GetReceivedAt() const { return ParseUtil::TryParseDateTime(ReceivedAt).value_or(0); }

int64_t UserPresentDefs::Data::GetCreatedAt() const { return ParseUtil::TryParseDateTime(CreatedAt).value_or(0); }

std::string UserPresentDefs::Data::GetDeadlineMessage() const {
    constexpr int64_t ticksPerHour = 3600 * TimeUtil::TICKS_PER_SECOND;
    constexpr int64_t ticksPerDay = 24 * ticksPerHour;
    // Period minus age. A present created 88 days and 12 hours ago has 1 day and 12 hours left and
    // shows 1 day; one created 89 days and 12 hours ago has 0 whole days and shows 12 hours.
    const int64_t remaining = RECEIVE_PERIOD_DAYS * ticksPerDay - (ServerNowTicks() - GetCreatedAt());
    // Whole days and the hours component, both truncated toward zero.
    const int64_t days = remaining / ticksPerDay;
    if (days <= 0) {
        const int64_t hours = (remaining / ticksPerHour) % 24;
        return "受け取り期間: 残り" + std::to_string(hours) + "時間";
    }
    return "受け取り期間: 残り" + std::to_string(days) + "日";
}

bool UserPresentDefs::Data::CanReceive() const {
    if (IsKind(Kind, KindInformation::Kind::Unit)) {
        return true;
    }
    if (IsEquipment()) {
        // Asks with id 0 instead of EquipmentId, because the question is the room in the bag and
        // not the count of one particular piece.
        return ItemUtility::GetAmountAcceptable(Kind, 0, StorageType::Bag) >= Amount;
    }
    // The whole amount must fit: with room for 3, a present of 5 cannot be taken.
    return ItemUtility::GetAmountAcceptable(Kind, PresentObjectId, static_cast<StorageType>(0)) >= Amount;
}

const UserPresentDefs::PresentEquipmentData& UserPresentDefs::Data::GetPresentEquipment() const {
    // The first call writes the cache although the method is const, so concurrent first calls need
    // outside locking. The returned reference points into this row and must not outlive it.
    if (!m_presentEquipment) {
        PresentEquipmentData equipment;
        equipment.Kind = Kind;
        equipment.EquipmentId = EquipmentId;
        equipment.Rarity = Rarity;
        equipment.Attribute = Attribute;
        m_presentEquipment = equipment;
    }
    return *m_presentEquipment;
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserPresent, GameLogic::UserPresentDefs::Data, int32_t);
