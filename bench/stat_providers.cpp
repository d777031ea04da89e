// Stat providers on the sample master data: the hero's full stat computation (the provider
// built from a loadout that fills all nine slots with enchanted bag pieces, then max life,
// attack, attack speed and range read), and a passive-effect search over 200 owned pieces
// with 3 enchants each.
// Targets: <= 2 us per stat computation, <= 20 us per search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SampleHero.h"
#include "engine/Log.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/UnitParameter.h"

namespace {

using namespace GameLogic;

struct Setup : bench_support::SampleHero {
    Setup() : SampleHero("stat_providers_bench") {}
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
    for (const auto& piece : setup.pieces) piece->GetEffectRate(query); // the pieces' groups, built once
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
    std::printf(
        "passive-effect search over 200 pieces with 3 enchants (rate and presence of each): %.3f us per call "
        "(target <= 20 us)\n",
        reporter.Us("BM_PassiveEffectSearch200"));
    GameLogic::detail::SetRegisteredUserData(nullptr);
    GameLogic::detail::SetRegisteredMaster(nullptr);
    return 0;
}
