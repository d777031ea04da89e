/*
 * Builds a hero's stats from master rows, the player's unit row and the worn pieces, and answers
 * stat and effect queries from them. Initialization loads the unit first, then matches the
 * loadout's serials to bag rows, fills the slots and works out four rates that stay until
 * RecomputeRates runs again. Level and equipment changes only mark the gathered data as stale; the
 * next query that needs it runs GatherPieces, which rebuilds the effect index and the base hit
 * points and empties the self-rate cache. Effect searches use that index when it is usable and
 * otherwise ask each source in turn.
 */
#include "gamedata/stats/UnitParameter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionHpAmount.h"
#include "gamedata/effect/EffectSum.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/stats/MissingEquipmentLog.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

namespace {

// Does no range check: the slot's numeric value becomes the index into the ten-element arrays, so
// a slot from outside has to pass ValidSlot first.
constexpr size_t SlotIndex(EquipmentSlot slot) { return static_cast<size_t>(slot); }

// Relies on Weapon having the lowest and FingerLeft the highest value of the usable slots; a slot
// numbered outside that range is refused.
bool ValidSlot(EquipmentSlot slot) {
    const auto v = static_cast<int32_t>(slot);
    return v >= static_cast<int32_t>(EquipmentSlot::Weapon) && v <= static_cast<int32_t>(EquipmentSlot::FingerLeft);
}

// Whole numbers, ties to the even neighbour (the default rounding mode).
double RoundHalfToEven(double value) { return std::nearbyint(value); }

// A loadout whose every slot is empty: the default pieces, for a run without its equipment row.
class EmptyLoadout final : public IHasEquipmentParameters {
public:
    EquipmentDic GetEquipmentDic() const override {
        EquipmentDic dic;
        for (auto slot :
             {EquipmentSlot::Weapon, EquipmentSlot::Head, EquipmentSlot::Body, EquipmentSlot::Arm, EquipmentSlot::Waist,
              EquipmentSlot::Leg, EquipmentSlot::Neck, EquipmentSlot::FingerRight, EquipmentSlot::FingerLeft}) {
            // The key must be present for the slot to be filled at all, because
            // InitializeEquipmentParameters walks the entries; a serial that matches no bag row
            // then leads to the default piece.
            dic.Add(slot, 0);
        }
        return dic;
    }
};

std::shared_ptr<const IHasEquipmentParameters> RunEquipment() {
    const UserData* user = detail::RegisteredUserData();
    if (user && user->UserDungeonEquipments) {
        if (auto row = user->UserDungeonEquipments->GetData()) {
            return row;
        }
    }
    engine::Log::Error("UnitParameter: no equipment row of the run; the hero wears the default equipment");
    return std::make_shared<EmptyLoadout>();
}

} // namespace

// The temporary shared pointer lives until the end of the full expression, so the loadout stays
// valid for the whole Initialize call.
UnitParameter::UnitParameter(int32_t unitId) { Initialize(unitId, *RunEquipment()); }

UnitParameter::UnitParameter(int32_t unitId, const IHasEquipmentParameters& equipmentParameters) {
    Initialize(unitId, equipmentParameters);
}

// The order matters: the equipment step ends in RecomputeRates, whose searches read the unit
// effects loaded by the unit step.
void UnitParameter::Initialize(int32_t unitId, const IHasEquipmentParameters& equipmentParameters) {
    InitializeUnitId(unitId);
    InitializeEquipmentParameters(unitId, equipmentParameters);
}

// Missing tables or rows leave null pointers instead of stopping; the getters test for them and
// answer with zeros, empty texts or null.
void UnitParameter::InitializeUnitId(int32_t unitId) {
    m_unitId = unitId;
    const Master* master = detail::RegisteredMaster();
    const UserData* user = detail::RegisteredUserData();
    const Unit* units = master ? master->GetTable<Unit>() : nullptr;
    m_unitData = units ? units->GetData(unitId) : nullptr;
    m_userUnitData = user && user->UserUnits ? user->UserUnits->GetData(unitId) : nullptr;
    if (!m_unitData || !m_userUnitData) {
        engine::Log::Error("UnitParameter: the unit " + std::to_string(unitId) + " has no " +
                           (m_unitData ? "row of the player" : "master row"));
    }

    // Initialize may run again on the same object, and effects left from the earlier unit would
    // otherwise be added to the new ones.
    m_unitEffects.clear();
    m_piecesRefreshed = false;
    const Effect* effects = master ? master->GetTable<Effect>() : nullptr;
    if (m_unitData && effects) {
        for (int32_t id : {m_unitData->EffectId1, m_unitData->EffectId2}) {
            // Id 0 is passed over without a lookup, and an id that has no row adds nothing.
            if (id == 0) continue;
            if (auto effect = effects->GetData(id)) {
                m_unitEffects.emplace_back(std::move(effect), 0);
            }
        }
    }

    // Without a player row level 1 stands in: SetLevel then leaves no level row, while SetNeedExp
    // still looks for level 2.
    const int32_t level = m_userUnitData ? m_userUnitData->Level : 1;
    SetLevel(level);
    // Comes after SetLevel because, when there is no next level, it falls back to the level row
    // chosen there.
    SetNeedExp(level);
}

// Works in two passes: the first collects the owned rows that match the loadout's serials, the
// second stores each of them or a default piece. A slot that the loadout does not mention stays
// null and gets no default.
void UnitParameter::InitializeEquipmentParameters(int32_t unitId, const IHasEquipmentParameters& equipmentParameters) {
    // Replaced before any slot is stored, since StoreEquipment takes its fallback pieces from
    // here.
    m_initialEquipment.emplace(unitId);
    m_equipment = {};
    // This raw pointer refers to a piece owned by m_equipment, so it has to be dropped together
    // with the pieces just released.
    m_weaponRow = nullptr;
    m_piecesRefreshed = false;

    // The first bag piece of each slot's serial: weapons come from the weapon rows, armour from
    // the armour rows, each in table order (as in the user data's bag list, without building it).
    const EquipmentDic dic = equipmentParameters.GetEquipmentDic();
    std::array<std::shared_ptr<IUserEquipment>, 10> found;
    std::array<std::pair<size_t, int32_t>, 10> wanted; // armour slot index, serial
    size_t wantedCount = 0;
    // One bit per serial modulo 64: most rows of a large bag are passed over on one test.
    uint64_t wantedBits = 0;
    for (const auto& [slot, serial] : dic) {
        if (slot != EquipmentSlot::Weapon && ValidSlot(slot)) {
            wanted[wantedCount++] = {SlotIndex(slot), serial};
            // Serial 70 sets bit 6, so a row with serial 6 passes the quick test too and is turned
            // away by the exact comparison later. The unsigned cast keeps the shift within 0 to 63
            // even for a negative serial: -1 gives 63.
            wantedBits |= uint64_t{1} << (static_cast<uint32_t>(serial) & 63u);
        }
    }
    const UserData* user = detail::RegisteredUserData();
    if (user && user->UserWeapons && dic.ContainsKey(EquipmentSlot::Weapon)) {
        const int32_t serial = dic.Get(EquipmentSlot::Weapon);
        for (const auto& row : user->UserWeapons->GetList()) {
            // A row with the right serial but another storage or kind does not end the scan, so a
            // later row can still match.
            if (row->DropCount == serial && row->StorageType == StorageType::Bag &&
                row->UserWeaponDefs::Data::GetKind() == KindInformation::Kind::Weapon) {
                found[SlotIndex(EquipmentSlot::Weapon)] = row;
                break;
            }
        }
    }
    if (user && user->UserArmors && wantedCount > 0) {
        size_t missing = wantedCount;
        for (const auto& row : user->UserArmors->GetList()) {
            const int32_t serial = row->DropCount;
            if (((wantedBits >> (static_cast<uint32_t>(serial) & 63u)) & 1u) == 0) continue;
            for (size_t i = 0; i < wantedCount; ++i) {
                // A filled slot is skipped, which keeps the first matching row. The loop runs on
                // after a match, so if two slots name serial 12, one row fills both.
                if (wanted[i].second != serial || found[wanted[i].first]) continue;
                // Storage and kind belong to the row, not to the slot, so once they fail no other
                // slot can take this row either.
                if (row->StorageType != StorageType::Bag ||
                    row->UserArmorDefs::Data::GetKind() != KindInformation::Kind::Armor) {
                    break;
                }
                found[wanted[i].first] = row;
                --missing;
            }
            // Each slot is counted down once, so zero means that every armour serial has its row
            // and the rest of the bag need not be read.
            if (missing == 0) break;
        }
    }

    for (const auto& [slot, serial] : dic) {
        if (!ValidSlot(slot)) continue;
        std::shared_ptr<IUserEquipment> piece = found[SlotIndex(slot)];
        if (!piece) {
            piece = m_initialEquipment->GetUserEquipment(slot);
        }
        // With neither an owned nor a default piece the slot stays null, which the stat getters
        // accept.
        if (!piece) {
            LogMissingEquipment(slot, serial);
            continue;
        }
        // A piece without a valid master row is passed on as null, which makes StoreEquipment put
        // the default piece in its place.
        StoreEquipment(slot, piece->IsValidMaster() ? std::move(piece) : nullptr);
    }
    // StoreEquipment leaves the rates alone; one call after the loop saves gathering the pieces
    // again for every slot.
    RecomputeRates();
}

void UnitParameter::StoreEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) {
    if (!ValidSlot(slot)) {
        engine::Log::Error("UnitParameter.SetEquipment: no such slot " + std::to_string(static_cast<int32_t>(slot)));
        return;
    }
    // The default piece can itself be null, and then the slot is emptied.
    if (!equipment && m_initialEquipment) {
        equipment = m_initialEquipment->GetUserEquipment(slot);
    }
    m_equipment[SlotIndex(slot)] = equipment;
    // The effect index and the base hit points were built from the earlier piece.
    m_piecesRefreshed = false;
    if (slot != EquipmentSlot::Weapon) {
        return;
    }
    // The cast gives null for an empty slot and for a piece that is not a weapon row. The two
    // cases part below: an empty slot returns silently, the other is logged, and both keep the
    // earlier speed and range.
    const auto* weapon = dynamic_cast<const UserWeaponDefs::Data*>(equipment.get());
    m_weaponRow = weapon;
    if (!equipment) {
        return;
    }
    const auto* type =
        weapon ? App::ConfigGameplay::GetWeaponTypeParameterData(static_cast<int>(weapon->GetWeaponType())) : nullptr;
    if (!type) {
        engine::Log::Error(
            "UnitParameter: the weapon slot's piece has no weapon type record; attack speed and range stay");
        return;
    }
    m_attackSpeed = type->AttackSpeed;
    m_attackRange = type->AttackRange;
}

// The rates are worked out after storing because their searches read the stored pieces. An invalid
// slot changes nothing, and the rates are then recomputed from the same pieces.
void UnitParameter::SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) {
    StoreEquipment(slot, std::move(equipment));
    RecomputeRates();
}

// Sums the effects that match the always condition, as fractions ready for the getters: 1,500
// ten-thousandths become 0.15, which raises a weapon value of 200 to 230. The first search after a
// change also gathers the pieces.
void UnitParameter::RecomputeRates() {
    static const EffectConditionAlways always;
    using ET = EffectDefs::EffectType;
    m_maxLifeRate = GetSkillEffectRate(UserEffectSearchData(ET::HP_UP, always), true);
    m_weaponAttackRate = GetSkillEffectRate(UserEffectSearchData(ET::ATTACK_UP, always), true);
    m_attackSpeedRate = GetSkillEffectRate(UserEffectSearchData(ET::ATTACK_SPEED_UP, always), true);
    m_attackRangeRate = static_cast<float>(GetSkillEffectRate(UserEffectSearchData(ET::ATTACK_RANGE_UP, always), true));
}

std::shared_ptr<IUserEquipment> UnitParameter::GetEquipment(EquipmentSlot slot) const {
    return ValidSlot(slot) ? m_equipment[SlotIndex(slot)] : nullptr;
}

// Compares object identity, not serials. Null is refused first, since it would otherwise match any
// empty slot.
bool UnitParameter::IsEquipment(const IUserEquipment* equipment) const {
    return equipment && std::any_of(m_equipment.begin(), m_equipment.end(),
                                    [&](const auto& held) { return held.get() == equipment; });
}

// Compares serials, so another object for the same owned ring is recognised too. The left finger
// is tried first and wins if both hold that serial.
EquipmentSlot UnitParameter::WhereEquippingFinger(const IUserEquipment& equipment) const {
    if (!equipment.IsFinger()) {
        return EquipmentSlot::UNSPECIFIED;
    }
    for (auto slot : {EquipmentSlot::FingerLeft, EquipmentSlot::FingerRight}) {
        const auto& held = m_equipment[SlotIndex(slot)];
        if (held && held->GetDropCount() == equipment.GetDropCount()) {
            return slot;
        }
    }
    return EquipmentSlot::UNSPECIFIED;
}

int32_t UnitParameter::GetId() const { return m_unitData ? m_unitData->UnitId : m_unitId; }

// Changes the player's row and the level row but not the next-level figures; a caller that needs
// those has to call SetNeedExp as well.
void UnitParameter::SetLevel(int32_t level) {
    // The level row's hit points are part of the gathered base life.
    m_piecesRefreshed = false;
    if (!m_userUnitData) {
        m_levelData = nullptr;
        return;
    }
    m_userUnitData->SetLevel(level);
    const Master* master = detail::RegisteredMaster();
    const UnitLevelStatus* levels = master ? master->GetTable<UnitLevelStatus>() : nullptr;
    // The level is read back from the row because SetLevel may have limited the value passed in.
    m_levelData = levels ? levels->GetData({m_unitId, m_userUnitData->GetLevel()}) : nullptr;
    if (!m_levelData) {
        engine::Log::Error("UnitParameter: no level row of the unit " + std::to_string(m_unitId) + " at level " +
                           std::to_string(m_userUnitData->GetLevel()));
    }
}

int32_t UnitParameter::GetLevel() const {
    if (m_levelData) return m_levelData->Level;
    return m_userUnitData ? m_userUnitData->GetLevel() : 0;
}

// Takes experience counted from the start of the current level: with a level row at 1,000, an
// argument of 250.9 looks up the level for a total of 1,250.
int32_t UnitParameter::GetLevel(double exp) const {
    const Master* master = detail::RegisteredMaster();
    const UnitLevelStatus* levels = master ? master->GetTable<UnitLevelStatus>() : nullptr;
    if (!levels) return GetLevel();
    // The experience is truncated toward zero; a total beyond the integer range stays at its bound.
    const double total = std::trunc(static_cast<double>(m_levelData ? m_levelData->Exp : 0) + std::trunc(exp));
    // Converting NaN or a value outside the integer range to int32_t is undefined, so NaN becomes
    // 0 and the rest is clamped before the cast.
    const double bounded = std::isnan(total)
                               ? 0.0
                               : std::clamp(total, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                            static_cast<double>(std::numeric_limits<int32_t>::max()));
    return levels->GetLevel(m_unitId, static_cast<int32_t>(bounded));
}

// The argument counts from the start of the current level, while the row stores the running total:
// 500 at a level that begins at 1,000 is stored as 1,500. GetExp subtracts the same base, so the
// level row must be current in both.
void UnitParameter::SetExp(double exp) {
    if (m_userUnitData) {
        m_userUnitData->Exp = (m_levelData ? m_levelData->Exp : 0) + exp;
    }
}

double UnitParameter::GetExp() const {
    return m_userUnitData ? m_userUnitData->Exp - (m_levelData ? m_levelData->Exp : 0) : 0.0;
}

void UnitParameter::SetNeedExp(int32_t level) {
    const Master* master = detail::RegisteredMaster();
    const UnitLevelStatus* levels = master ? master->GetTable<UnitLevelStatus>() : nullptr;
    // The bound check keeps level + 1 from overflowing.
    const auto next =
        levels && level < std::numeric_limits<int32_t>::max() ? levels->GetData({m_unitId, level + 1}) : nullptr;
    if (next) {
        m_nextLevelExp = next->Exp;
        m_isLevelMax = false;
    } else {
        // No row for the next level means the maximum is reached. The current level's own total is
        // then taken, so GetNeedExp returns 0 for it.
        m_isLevelMax = true;
        m_nextLevelExp = m_levelData ? m_levelData->Exp : 0;
    }
}

// The full span of the level, not what is left of it: totals of 1,000 and 1,800 give 800 however
// much has been gained.
double UnitParameter::GetNeedExp() const { return m_nextLevelExp - (m_levelData ? m_levelData->Exp : 0); }

double UnitParameter::GetLevelMaxNeedExp() const {
    const Master* master = detail::RegisteredMaster();
    const UnitLevelStatus* levels = master ? master->GetTable<UnitLevelStatus>() : nullptr;
    return levels ? levels->GetLevelMaxExp(m_unitId) : 0.0;
}

std::string UnitParameter::GetResourceKey() const { return m_unitData ? m_unitData->GetResourcePath() : std::string(); }

std::string UnitParameter::GetName() const { return m_unitData ? m_unitData->Name : std::string(); }

std::string UnitParameter::GetDescription() const {
    return m_unitData ? StringExtensions::ConvertLineFeedCode(m_unitData->Description) : std::string();
}

// Applies the rate to level hit points plus armour and rounds once at the end: 1,234 at a rate of
// 0.25 is 1,542.5 and becomes 1,542, the even neighbour. Although const, it may gather the pieces
// and update the kept value.
double UnitParameter::GetMaxLife() const {
    RefreshPieces();
    if (m_baseLife) {
        // Asked several times per hit: the rounded value is kept until the pieces or the rate
        // change (a rate that is not a number never compares equal, so it is worked out anew).
        if (!m_maxLifeKept || m_maxLifeKeptRate != m_maxLifeRate) {
            m_maxLife = RoundHalfToEven(*m_baseLife + *m_baseLife * m_maxLifeRate);
            m_maxLifeKeptRate = m_maxLifeRate;
            m_maxLifeKept = true;
        }
        return m_maxLife;
    }
    // Reached when a piece other than the weapon is not an equipment row; the revision does not
    // cover such a piece, so its value is read on every call.
    double x = m_levelData ? static_cast<double>(m_levelData->Hp) : 0.0;
    for (size_t i = 0; i < m_equipment.size(); ++i) {
        // The weapon's value counts as attack, not as hit points.
        if (i != SlotIndex(EquipmentSlot::Weapon) && m_equipment[i]) {
            x += m_equipment[i]->GetValue();
        }
    }
    return RoundHalfToEven(x + x * m_maxLifeRate);
}

// A weapon value of 200 with a rate of 0.15 and an item boost of 1.5 gives 345. The boost is read
// on every call because it is not part of the gathered data; without a weapon the result is 0.
double UnitParameter::GetAttack() const {
    const auto& weapon = m_equipment[SlotIndex(EquipmentSlot::Weapon)];
    const double w = weapon ? weapon->GetValue() : 0.0;
    const double b = ItemBuffRate();
    return RoundHalfToEven((w + w * m_weaponAttackRate) * b);
}

float UnitParameter::GetAttackSpeed() const {
    const float s = m_attackSpeed;
    // Narrowed before the multiplication so that the whole formula stays in single precision.
    const float r = static_cast<float>(m_attackSpeedRate);
    return (s + s * r) * ItemBuffRate();
}

// Unlike attack and attack speed, range takes no item boost.
float UnitParameter::GetAttackRange() const {
    const float g = m_attackRange;
    return g + g * m_attackRangeRate;
}

float UnitParameter::GetMoveSpeed() const { return m_unitData ? m_unitData->RealWalkSpeed : 0.0f; }

const IAttribute* UnitParameter::GetAttackAttribute() const {
    const auto& weapon = m_equipment[SlotIndex(EquipmentSlot::Weapon)];
    return weapon ? weapon->GetAttribute() : AttributeFactory::Create(AttributeType::None);
}

const IAttribute* UnitParameter::GetDefenseAttribute() const {
    const auto& body = m_equipment[SlotIndex(EquipmentSlot::Body)];
    return body ? body->GetAttribute() : AttributeFactory::Create(AttributeType::None);
}

void UnitParameter::GatherPieces() const {
    // Read before the pieces: if a row changes during the pass, the older number is stored and the
    // next refresh gathers again.
    const uint64_t revision = UserEquipmentRow::Revision();
    m_passives.Clear();
    bool listed = true;
    for (const auto& effect : m_unitEffects) {
        m_passives.Add(effect);
    }
    double life = m_levelData ? static_cast<double>(m_levelData->Hp) : 0.0;
    bool rows = true;
    for (size_t i = 0; i < m_equipment.size(); ++i) {
        const auto& piece = m_equipment[i];
        if (!piece) continue;
        // A piece the index cannot take makes the whole index unusable, since its answers would
        // leave that piece out.
        if (!m_passives.Add(*piece)) listed = false;
        if (i == SlotIndex(EquipmentSlot::Weapon)) continue;
        // Only equipment rows move the revision, so a sum containing any other piece could go
        // stale unnoticed and is not kept.
        if (dynamic_cast<const UserEquipmentRow*>(piece.get()))
            life += piece->GetValue();
        else
            rows = false;
    }
    m_passives.Finish();
    // Asked after Finish, once every source has been added.
    m_passivesUsable = listed && m_passives.IsExact();
    m_selfRates.fill(SelfRateKept{});
    static std::atomic<uint64_t> stamps{0};
    // The counter is shared by all instances, so two of them never carry the same stamp, and the
    // added 1 keeps 0 free for EffectsStamp to report an unusable index. Relaxed order is enough
    // because only uniqueness matters.
    m_effectsStamp = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
    m_baseLife = rows ? std::optional<double>(life) : std::nullopt;
    m_maxLifeKept = false;
    m_piecesRevision = revision;
    m_piecesRefreshed = true;
}

// The pointer refers to a member that the next gathering rebuilds, so ask for it again after a
// change instead of storing it.
const PassiveEffectIndex* UnitParameter::Passives() const {
    RefreshPieces();
    return m_passivesUsable ? &m_passives : nullptr;
}

bool UnitParameter::HaveSkillEffect(const UserEffectSearchData& search) const {
    if (const PassiveEffectIndex* index = Passives()) return index->HaveEffect(search);
    for (const auto& effect : m_unitEffects) {
        if (effect.HaveEffect(search)) return true;
    }
    for (const auto& piece : m_equipment) {
        if (piece && piece->HaveEffect(search)) return true;
    }
    return false;
}

// Both paths add up whole ten-thousandths and convert once in Value, so no rounding error builds
// up from source to source.
double UnitParameter::GetSkillEffectRate(const UserEffectSearchData& search, bool permyriad) const {
    EffectSum sum;
    if (const PassiveEffectIndex* index = Passives()) {
        sum.Add(index->GetEffectRate(search));
        return sum.Value(permyriad);
    }
    for (const auto& effect : m_unitEffects) {
        sum.Add(effect.GetEffectRate(search));
    }
    for (const auto& piece : m_equipment) {
        if (piece) sum.Add(piece->GetEffectRate(search));
    }
    return sum.Value(permyriad);
}

void UnitParameter::GetSkillEffectRates(std::span<const UserEffectSearchData> searches, std::span<double> rates) const {
    // The shorter span sets the count; rates beyond it are left untouched.
    const std::size_t n = std::min(searches.size(), rates.size());
    // Fetched once for the whole batch, which spares a refresh check per search.
    const PassiveEffectIndex* index = Passives();
    if (!index) {
        for (std::size_t i = 0; i < n; ++i) rates[i] = GetSkillEffectRate(searches[i], true);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        EffectSum sum;
        sum.Add(index->GetEffectRate(searches[i]));
        rates[i] = sum.Value(true);
    }
}

// Takes one of three ways: a full sum on every call when weapon conditions may apply or the index
// cannot serve, 0 when no hit point condition exists, and otherwise a rate kept per effect type.
double UnitParameter::GetSelfSkillEffectRate(EffectDefs::EffectType effectType,
                                             const IEffectCharacter& character) const {
    using Condition = EffectDefs::ConditionType;
    const PassiveEffectIndex* index = Passives();
    // Going through uint32_t turns a negative type into a huge index, so the single upper bound
    // check refuses it as well.
    const auto slot = static_cast<std::size_t>(static_cast<uint32_t>(effectType));
    // The weapon situations are asked anew every time: the row's element and type are read
    // through the master data, which may change without the pieces being gathered again.
    if (!index || slot >= SELF_RATE_TYPES || index->MayHave(effectType, Condition::WEAPON_ATTRIBUTE_TYPE) ||
        index->MayHave(effectType, Condition::WEAPON_TYPE))
        return UserEffectSearchUtil::SumSelfSituations(*this, effectType, character, m_weaponRow);
    // Four empty searches sum to 0, without reading the hit points.
    if (!index->MayHave(effectType, Condition::MORE_HP_AMOUNT) &&
        !index->MayHave(effectType, Condition::LESS_HP_AMOUNT))
        return 0.0;
    const float hp = character.GetCurrentHpNormalized();
    const int32_t percent = EffectConditionHpAmount::HpPercent(hp);
    SelfRateKept& kept = m_selfRates[slot];
    // While the hit points stay at 50 percent the kept rate is returned; at 49 it is worked out
    // again and replaces the old one.
    if (!kept.kept || kept.hpPercent != percent) {
        kept.rate = UserEffectSearchUtil::SumSelfSituations(*this, effectType, character, m_weaponRow, hp);
        kept.hpPercent = percent;
        kept.kept = true;
    }
    return kept.rate;
}

const std::vector<UserUnitDefs::ActiveSkill>* UnitParameter::GetActiveSkills() const {
    // Points into the player's row, which this object keeps alive; null means there is no row, not
    // an empty skill list.
    return m_userUnitData ? &m_userUnitData->ActiveSkills : nullptr;
}

int32_t UnitParameter::GetGroupId() const { return m_unitData ? m_unitData->GroupId : 0; }

double UnitParameter::GetTotalExp() const { return m_userUnitData ? m_userUnitData->Exp : 0.0; }

// Falls back to 1 so that the products in GetAttack and GetAttackSpeed stay unchanged without user
// data or a boost.
float UnitParameter::ItemBuffRate() {
    const UserData* user = detail::RegisteredUserData();
    return user && user->UserItemEffects ? user->UserItemEffects->GetRate(ATTACK_BUFF_ITEM_ID, 1.0f) : 1.0f;
}

} // namespace GameLogic
