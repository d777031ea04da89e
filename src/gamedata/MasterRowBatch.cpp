/*
 * Picks a batch by table name, collects that table's rows from JSON parser events, and later
 * passes them to the table itself. NewMasterRowBatch compares the name with those of the listed
 * table classes and returns a matching MasterRowBatch, or null. The batch forwards parser events
 * to its RowArrayHandler, which builds the rows and notes the indexes of spoilt ones. MergeInto
 * belongs after the last event and works once, because it moves the rows out of the handler.
 */
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/formatting/SingularToPlural.h"
#include "gamedata/IMasterRowBatch.h"
#include "gamedata/RowArrayReader.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/MissionSpecialUnlockItem.h"
#include "gamedata/master/Skit.h"
#include "gamedata/master/SkitCondition.h"
#include "gamedata/master/TwitterAccount.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/DropEquipmentGroup.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonDropRarity.h"
#include "gamedata/master/dungeon/DungeonDropRarityGroup.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/master/equipment/EquipmentReinforcementConstant.h"
#include "gamedata/master/equipment/GachaTicket.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/master/units/Voice.h"
#include "gamedata/master/units/VoiceActor.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "gamedata/master/units/VoiceCondition.h"

namespace GameLogic {
namespace {

// Bad rows logged one by one before the rest are only counted, as the table's own imports do.
constexpr size_t BAD_ROWS_LOGGED = 3;

// TABLE gives both the row type, through its Data, and the class that MergeInto accepts. The
// virtual interface lets a caller feed events without knowing either.
template <class TABLE> class MasterRowBatch final : public IMasterRowBatch {
public:
    using Data = typename TABLE::Data;

    // The handler counts nesting from 0, so the first event must open the row array itself; an
    // object there sets a syntax error and returns false. Results and error codes pass back
    // unchanged so that the parse can stop. Nested arrays and objects must be forwarded too, or
    // the depth would no longer match the text.
    bool on_array_begin(Ec& ec) override { return m_handler.on_array_begin(ec); }
    bool on_array_end(std::size_t n, Ec& ec) override { return m_handler.on_array_end(n, ec); }
    bool on_object_begin(Ec& ec) override { return m_handler.on_object_begin(ec); }
    bool on_object_end(std::size_t n, Ec& ec) override { return m_handler.on_object_end(n, ec); }
    // A key may come in pieces, such as "Na" and then "me". The handler joins them and looks up
    // the field only at on_key, so the parts must arrive in order.
    bool on_key_part(Sv s, std::size_t n, Ec& ec) override { return m_handler.on_key_part(s, n, ec); }
    bool on_key(Sv s, std::size_t n, Ec& ec) override { return m_handler.on_key(s, n, ec); }
    bool on_string_part(Sv s, std::size_t n, Ec& ec) override { return m_handler.on_string_part(s, n, ec); }
    bool on_string(Sv s, std::size_t n, Ec& ec) override { return m_handler.on_string(s, n, ec); }
    bool on_number_part(Sv s, Ec& ec) override { return m_handler.on_number_part(s, ec); }
    bool on_int64(std::int64_t i, Sv s, Ec& ec) override { return m_handler.on_int64(i, s, ec); }
    bool on_uint64(std::uint64_t u, Sv s, Ec& ec) override { return m_handler.on_uint64(u, s, ec); }
    bool on_double(double d, Sv s, Ec& ec) override { return m_handler.on_double(d, s, ec); }
    bool on_bool(bool b, Ec& ec) override { return m_handler.on_bool(b, ec); }
    bool on_null(Ec& ec) override { return m_handler.on_null(ec); }

    // Returns true once the good rows have gone to Import, even if others were spoilt; on false
    // the table is untouched.
    bool MergeInto(IMasterTable& table) override {
        // The cast gives null for a table of another class. Such a refusal does not set m_merged,
        // so the batch can still be merged into the right table afterwards.
        auto* typed = dynamic_cast<TABLE*>(&table);
        if (!typed || m_merged) {
            engine::Log::Warning(
                table.GetTableName() + ": " +
                (typed ? "the reply's rows were merged already" : "the rows were read for another table") +
                "; nothing imported");
            return false;
        }
        // Set before the import, so a second call is refused rather than passing on a list that
        // has already been moved from.
        m_merged = true;
        const std::vector<size_t>& bad = m_handler.badRows;
        const std::string& name = table.GetTableName();
        // The logged numbers are zero-based positions in the array, counting good and bad elements
        // alike. Three bad rows give three lines and no total; five give three lines and then "5
        // rows skipped in all".
        for (size_t i = 0; i < bad.size() && i < BAD_ROWS_LOGGED; ++i)
            engine::Log::Warning(name + ": row " + std::to_string(bad[i]) + " skipped, wrong shape");
        if (bad.size() > BAD_ROWS_LOGGED)
            engine::Log::Warning(name + ": " + std::to_string(bad.size()) + " rows skipped in all");
        typed->Import(std::move(m_handler.rows));
        return true;
    }

private:
    // Holds the state of one array. Events of a second array would add their rows to those of the
    // first, so each reply needs a new batch.
    detail::RowArrayHandler<Data> m_handler;
    bool m_merged = false;
};

// Built on the first call for each T and kept for the rest of the run, so the returned reference
// stays valid. A CLASS_NAME of "Enemy" would give "Enemies".
template <class T> const std::string& NameOf() {
    // As AbstractTable::GetTableName names the table.
    static const std::string name = SingularToPlural::ConvertToMultiple(T::CLASS_NAME);
    return name;
}

// The fold tries the classes from left to right. On a match the comma expression creates the batch
// and yields true, which ends the chain, so at most one batch is made.
template <class... T> std::unique_ptr<IMasterRowBatch> NewBatch(std::string_view tableName) {
    // Stays null when no name matches, which is how the caller learns that the table is unknown.
    std::unique_ptr<IMasterRowBatch> batch;
    (void)((NameOf<T>() == tableName ? (batch = std::make_unique<MasterRowBatch<T>>(), true) : false) || ...);
    return batch;
}

} // namespace

// A new table class has to be added to this list, or its name yields null. Names must match
// exactly, including case; the order affects only which comparison comes first.
std::unique_ptr<IMasterRowBatch> NewMasterRowBatch(std::string_view tableName) {
    return NewBatch<Unit, UnitEquipmentGroup, UnitInitialMyset, UnitLevelStatus, Item, MissionSpecialUnlockItem, Weapon,
                    Armor, EquipmentReinforcementConstant, Effect, EffectGroup, EnchantSkill, EnchantSkillGroup,
                    EquipmentEnchantSkill, ActiveSkill, UnitSkillTree, ActiveSkillLevelStatus, Dungeon, DungeonStatus,
                    DungeonHierarchy, Enemy, EnemyGroup, RareEnemy, RareEnemyGroup, Boss, BossGroup, DungeonDropRarity,
                    DungeonDropRarityGroup, DropEquipmentGroup, GachaTicket, LimitSetting, TwitterAccount, Skit,
                    SkitCondition, Projectile, Voice, VoiceCondition, VoiceActor, VoiceActorGroup, GameString>(
        tableName);
}

} // namespace GameLogic
