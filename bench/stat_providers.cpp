// Stat providers on the sample master data: the hero's full stat computation (the provider
// built from a loadout that fills all nine slots with enchanted bag pieces, then max life,
// attack, attack speed and range read), and a passive-effect search over 200 owned pieces
// with 3 enchants each.
// Targets: <= 2 us per stat computation, <= 20 us per search.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/EnchantSkill.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/UserArmor.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/UserWeapon.h"
#include "platform/PreferenceStore.h"

namespace {

using namespace GameLogic;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The sample master, a user with unit 1 at level 30 and 200 bag pieces (100 weapons, 100
// armour pieces of every type) with three enchants each, and a loadout over nine of them.
struct Setup {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "stat_providers_bench";
    Master master{nullptr};
    std::unique_ptr<UserData> user;
    UserMysetDefs::Data myset;
    std::vector<std::shared_ptr<IUserEquipment>> pieces;

    Setup() {
        std::filesystem::create_directories(folder);
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
        user = std::make_unique<UserData>();
        for (auto& table : master.List) {
            const auto path = std::filesystem::path(SOURCE_DIR) / "data" / "sample" / (table->GetTableName() + ".json");
            if (std::filesystem::exists(path)) table->Import(boost::json::parse(ReadText(path)));
        }
        detail::SetRegisteredMaster(&master);
        detail::SetRegisteredUserData(user.get());

        auto unit = std::make_shared<UserUnitDefs::Data>();
        unit->UnitId = 1;
        unit->Level = 30;
        user->UserUnits->AddData(unit);

        const auto& skills = master.GetTable<EnchantSkill>()->GetList();
        const auto& weapons = master.GetTable<Weapon>()->GetList();
        const auto& armours = master.GetTable<Armor>()->GetList();
        auto enchant = [&](UserEquipmentRow& row, int n) {
            for (int slot = 1; slot <= 3; ++slot) {
                row.SetEnchantSkill(slot, skills[(n * 3 + slot) % skills.size()]->EnchantSkillId, 50 * slot);
            }
        };
        for (int i = 0; i < 100; ++i) {
            auto w = std::make_shared<UserWeaponDefs::Data>(weapons[i % weapons.size()]->WeaponId, 1 + i % 5, 1 + i);
            w->DropCount = i + 1;
            w->StorageType = StorageType::Bag;
            enchant(*w, i);
            user->UserWeapons->AddData(w);
            pieces.push_back(w);
        }
        for (int i = 0; i < 100; ++i) {
            auto a = std::make_shared<UserArmorDefs::Data>(armours[i % armours.size()]->ArmorId, 1 + i % 5, 1 + i);
            a->DropCount = i + 1;
            a->StorageType = StorageType::Bag;
            enchant(*a, i + 100);
            user->UserArmors->AddData(a);
            pieces.push_back(a);
        }
        // The last pieces of the table, so that each search walks the whole bag.
        myset.UnitId = 1;
        myset.SetEquipment(EquipmentSlot::Weapon, 100);
        std::map<ArmorEnums::Type, int> lastOfType;
        for (const auto& row : user->UserArmors->GetList()) lastOfType[row->GetArmorType()] = row->DropCount;
        myset.SetEquipment(EquipmentSlot::Head, lastOfType[ArmorEnums::Type::Head]);
        myset.SetEquipment(EquipmentSlot::Neck, lastOfType[ArmorEnums::Type::Neck]);
        myset.SetEquipment(EquipmentSlot::Body, lastOfType[ArmorEnums::Type::Body]);
        myset.SetEquipment(EquipmentSlot::Arm, lastOfType[ArmorEnums::Type::Arm]);
        myset.SetEquipment(EquipmentSlot::Waist, lastOfType[ArmorEnums::Type::Waist]);
        myset.SetEquipment(EquipmentSlot::Leg, lastOfType[ArmorEnums::Type::Leg]);
        myset.SetEquipment(EquipmentSlot::FingerRight, lastOfType[ArmorEnums::Type::Finger]);
        myset.SetEquipment(EquipmentSlot::FingerLeft, lastOfType[ArmorEnums::Type::Finger] - 7);
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void BM_HeroFullStats(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        UnitParameter hero(1, setup.myset);
        benchmark::DoNotOptimize(hero.GetMaxLife());
        benchmark::DoNotOptimize(hero.GetAttack());
        benchmark::DoNotOptimize(hero.GetAttackSpeed());
        benchmark::DoNotOptimize(hero.GetAttackRange());
    }
}
BENCHMARK(BM_HeroFullStats)->Unit(benchmark::kMicrosecond);

void BM_PassiveEffectSearch200(benchmark::State& state) {
    auto& setup = TheSetup();
    const EffectConditionAlways always;
    const UserEffectSearchData query(EffectDefs::EffectType::HP_UP, always);
    for (const auto& piece : setup.pieces) piece->GetEffectRate(query);  // the pieces' groups, built once
    for (auto _ : state) {
        int64_t sum = 0;
        bool any = false;
        for (const auto& piece : setup.pieces) {
            sum += piece->GetEffectRate(query);
            any = any || piece->HaveEffect(query);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(any);
    }
}
BENCHMARK(BM_PassiveEffectSearch200)->Unit(benchmark::kMicrosecond);

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) m_us[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    double Us(const std::string& name) const {
        auto it = m_us.find(name);
        return it == m_us.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_us;
};

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    TheSetup();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("hero full stat computation (full Myset): %.3f us per call (target <= 2 us)\n",
                reporter.Us("BM_HeroFullStats"));
    std::printf("passive-effect search over 200 pieces with 3 enchants (rate and presence of each): %.3f us per call "
                "(target <= 20 us)\n",
                reporter.Us("BM_PassiveEffectSearch200"));
    GameLogic::detail::SetRegisteredUserData(nullptr);
    GameLogic::detail::SetRegisteredMaster(nullptr);
    return 0;
}
