/*
 * Computes the stats that monsters share. SetLevel reads the run's scaling row and stores four
 * grown values, which the getters then return unchanged, so it must be called again when the
 * floor, the run or the choice of columns changes. SetRow is independent of it and may come before
 * or after. Until a row is set, texts are empty and speeds and range are 0.
 */
#include "gamedata/stats/MonsterParameter.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"
#include "foundation/maths/MathUtil.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/stats/RunDungeonStatus.h"

namespace GameLogic {

// The None element is set from the start because the attribute getters promise never to return
// null, even before SetRow.
MonsterParameter::MonsterParameter() : m_attribute(AttributeFactory::Create(AttributeType::None)) {}

void MonsterParameter::SetRow(std::shared_ptr<const MonsterRow> row) {
    m_row = std::move(row);
    m_attribute = AttributeFactory::Create(m_row ? m_row->Attribute : AttributeType::None);
}

double MonsterParameter::FloorValue(double a, double r, int32_t n) {
    // A ratio of exactly 1 would divide 0 by 0; the sum of n equal terms is what it stands for.
    if (r == 1.0) {
        // A base of 100 on floor 3 gives 300 here; a negative n counts as 0.
        return a * static_cast<double>(std::max(n, 0));
    }
    // With a of 100, r of 1.5 and n of 3 the sum is 100 + 150 + 225 = 475.
    return MathUtil::PowDoubles(a, r, n);
}

MonsterParameter::Columns MonsterParameter::SelectColumns(const DungeonStatusDefs::Data& status) const {
    return {status.PhysicalHpEnemy, status.PhysicalAttackEnemy, status.DropCoinEnemy, status.DropExpEnemy};
}

void MonsterParameter::SetLevel(int32_t floor) {
    // Stored before the row is looked up, so GetLevel reports the new floor even when the values
    // below end up as 0.
    m_floor = floor;
    const auto status = RunDungeonStatus::Get();
    if (!status) {
        engine::Log::Error("MonsterParameter.SetLevel: no stat-scaling row of a run; the monster of floor " +
                           std::to_string(floor) + " has no hit points, attack or drops");
        // Without this, the values of an earlier floor would remain beside the new floor number.
        m_maxLife = m_attack = m_dropCoin = m_dropExp = 0.0;
        return;
    }
    // The call is virtual, which is how bosses grow from other columns through the same formula.
    const Columns base = SelectColumns(*status);
    const double physical = status->RealPhysicalCoefficient;
    const double drop = status->RealDropCoefficient;
    // Hit points and attack share one growth ratio, coins and experience the other.
    m_maxLife = FloorValue(base.hp, physical, floor);
    m_attack = FloorValue(base.attack, physical, floor);
    m_dropCoin = FloorValue(base.coin, drop, floor);
    m_dropExp = FloorValue(base.exp, drop, floor);
}

EquipmentSlot MonsterParameter::WhereEquippingFinger(const IUserEquipment&) const {
    return static_cast<EquipmentSlot>(0);
}

std::string MonsterParameter::GetResourceKey() const { return m_row ? m_row->GetResourcePath() : std::string(); }

std::string MonsterParameter::GetName() const { return m_row ? m_row->Name : std::string(); }

std::string MonsterParameter::GetDescription() const {
    return m_row ? StringExtensions::ConvertLineFeedCode(m_row->Description) : std::string();
}

float MonsterParameter::GetAttackSpeed() const { return m_row ? m_row->RealAttackSpeed : 0.0f; }

float MonsterParameter::GetAttackRange() const { return m_row ? m_row->RealAttackRange : 0.0f; }

float MonsterParameter::GetMoveSpeed() const { return m_row ? m_row->RealWalkSpeed : 0.0f; }

GameLogic::ProjectileId MonsterParameter::GetRangedProjectileId() const {
    return m_row ? m_row->ProjectileId : GameLogic::ProjectileId::NONE;
}

} // namespace GameLogic
