// Master data: decoding and merging a master-data reply of the sample tables scaled to 10 MB,
// side by side with nlohmann::json decoding the same text into the same records; and a cold
// load of all 40 tables from the master cache.
// Targets: decode + merge >= 4x nlohmann's throughput; cold load of the 40 tables <= 50 ms.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/storage/LocalFileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "gamedata/Master.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/DropEquipmentGroup.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonDropRarity.h"
#include "gamedata/master/dungeon/DungeonDropRarityGroup.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/master/equipment/EquipmentReinforcementConstant.h"
#include "gamedata/master/equipment/GachaTicket.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/MissionSpecialUnlockItem.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/master/Skit.h"
#include "gamedata/master/SkitCondition.h"
#include "gamedata/master/TwitterAccount.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/master/units/Voice.h"
#include "gamedata/master/units/VoiceActor.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "gamedata/master/units/VoiceCondition.h"
#include "gamedata/master/equipment/Weapon.h"

using namespace GameLogic;

namespace {

constexpr size_t TARGET_BYTES = 10u * 1000u * 1000u;

std::filesystem::path SampleFolder() { return std::filesystem::path(SOURCE_DIR) / "data" / "sample"; }

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The master-data reply's table object: every server table of the sample, its rows repeated
// with shifted ids (and suffixed text keys) until the text reaches the target size.
struct ScaledReply {
    std::string text;
    size_t rows = 0;
    int replicas = 0;
};

std::string Scale(const std::vector<std::pair<std::string, boost::json::array>>& tables, int replicas,
                  size_t& rowCount);

ScaledReply BuildScaledReply(const Master& master) {
    std::vector<std::pair<std::string, boost::json::array>> tables;
    size_t oneCopy = 0;
    for (const auto& table : master.List) {
        const std::string& name = table->GetTableName();
        if (name == "Projectiles") continue; // comes with the app, never in a reply
        auto rows = boost::json::parse(ReadText(SampleFolder() / (name + ".json"))).as_array();
        oneCopy += boost::json::serialize(rows).size() + name.size() + 4;
        tables.emplace_back(name, std::move(rows));
    }
    ScaledReply reply;
    // Shifted ids are longer than the originals: estimate from one copy, then correct once.
    reply.replicas = static_cast<int>((TARGET_BYTES + oneCopy - 1) / oneCopy);
    for (int attempt = 0; attempt < 2; ++attempt) {
        reply.rows = 0;
        reply.text = Scale(tables, reply.replicas, reply.rows);
        if (attempt == 0) {
            const double perCopy = static_cast<double>(reply.text.size()) / reply.replicas;
            reply.replicas = std::max(1, static_cast<int>(static_cast<double>(TARGET_BYTES) / perCopy + 0.5));
        }
    }
    return reply;
}

std::string Scale(const std::vector<std::pair<std::string, boost::json::array>>& tables, int replicas,
                  size_t& rowCount) {
    boost::json::object all;
    for (const auto& [name, rows] : tables) {
        boost::json::array scaled;
        for (int r = 0; r < replicas; ++r) {
            for (const auto& row : rows) {
                boost::json::object copy = row.as_object();
                for (auto& [key, value] : copy) {
                    const bool idLike =
                        EndsWith(key, "Id") || (name == "EquipmentReinforcementConstants" && key == "Rarity");
                    if (idLike && value.is_int64()) {
                        value = value.as_int64() + int64_t{r} * 100000;
                    } else if ((key == "Key" || key == "Name") && value.is_string() && r > 0) {
                        value = std::string(value.as_string()) + "_" + std::to_string(r);
                    }
                }
                scaled.push_back(std::move(copy));
                ++rowCount;
            }
        }
        all[name] = std::move(scaled);
    }
    return boost::json::serialize(all);
}

// ---------------------------------------------------------------- nlohmann, same records

template <class T> bool NlField(const nlohmann::json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!NlField(j, raw)) return false;
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) return false;
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) return true;
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
    } else {
        if (j.is_null()) return true;
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
    }
    return true;
}

template <class DATA> bool NlRow(const nlohmann::json& j, DATA& row) {
    if (!j.is_object()) return false;
    bool ok = true;
    boost::mp11::mp_for_each<boost::describe::describe_members<DATA, boost::describe::mod_public>>([&](auto member) {
        if (!ok) return;
        auto it = j.find(member.name);
        if (it != j.end()) ok = NlField(*it, row.*member.pointer);
    });
    if (ok) {
        if constexpr (requires { row.OnAfterDeserialize(); }) row.OnAfterDeserialize();
    }
    return ok;
}

template <class TABLE> size_t NlTable(const nlohmann::json& reply) {
    using Data = typename TABLE::Data;
    static const TABLE probe;
    auto it = reply.find(probe.GetTableName());
    if (it == reply.end() || !it->is_array()) return 0;
    std::vector<std::shared_ptr<Data>> rows;
    rows.reserve(it->size());
    for (const auto& element : *it) {
        auto row = std::make_shared<Data>();
        if (NlRow(element, *row)) rows.push_back(std::move(row));
    }
    benchmark::DoNotOptimize(rows.data());
    return rows.size();
}

template <class... T> size_t NlAll(const nlohmann::json& reply) { return (NlTable<T>(reply) + ...); }

#define SERVER_TABLES \
    Unit, UnitEquipmentGroup, UnitInitialMyset, UnitLevelStatus, Item, MissionSpecialUnlockItem, Weapon, Armor, \
        EquipmentReinforcementConstant, Effect, EffectGroup, EnchantSkill, EnchantSkillGroup, EquipmentEnchantSkill, \
        ActiveSkill, UnitSkillTree, ActiveSkillLevelStatus, Dungeon, DungeonStatus, DungeonHierarchy, Enemy, \
        EnemyGroup, RareEnemy, RareEnemyGroup, Boss, BossGroup, DungeonDropRarity, DungeonDropRarityGroup, \
        DropEquipmentGroup, GachaTicket, LimitSetting, TwitterAccount, Skit, SkitCondition, Voice, VoiceCondition, \
        VoiceActor, VoiceActorGroup, GameString

// ---------------------------------------------------------------- fixtures

struct Setup {
    std::filesystem::path resources;
    std::filesystem::path cache;
    ScaledReply reply;
    std::unique_ptr<App::LocalFileSystem> scaledFiles;
    std::unique_ptr<App::LocalFileSystem> sampleFiles;

    Setup() {
        const auto base = std::filesystem::temp_directory_path() / "gd-master-bench";
        std::filesystem::remove_all(base);
        resources = base / "resources";
        cache = base / "cache";
        std::filesystem::create_directories(resources / "DataAssets");
        std::ofstream(resources / "DataAssets" / "Projectiles.json")
            << "{\"List\":" << ReadText(SampleFolder() / "Projectiles.json") << "}";
        engine::Resources::SetRoot(resources);

        Master master(nullptr);
        reply = BuildScaledReply(master);

        // The cache of the scaled set and of the plain sample set.
        scaledFiles = std::make_unique<App::LocalFileSystem>(cache / "scaled");
        sampleFiles = std::make_unique<App::LocalFileSystem>(cache / "sample");
        {
            Master scaled(nullptr);
            auto value = boost::json::parse(reply.text);
            for (auto& table : scaled.List) {
                if (auto* rows = value.as_object().if_contains(table->GetTableName())) table->Import(*rows);
            }
            Master sample(nullptr);
            for (auto& table : sample.List) {
                table->Import(boost::json::parse(ReadText(SampleFolder() / (table->GetTableName() + ".json"))));
            }
            SaveAll(scaled, *scaledFiles);
            SaveAll(sample, *sampleFiles);
        }
    }
    ~Setup() { std::filesystem::remove_all(cache.parent_path()); }

    static void SaveAll(Master& master, App::ILocalFileSystem& files) {
        SaveEach<SERVER_TABLES, Projectile>(master, files);
    }
    template <class... T> static void SaveEach(Master& master, App::ILocalFileSystem& files) {
        (master.GetTable<T>()->SaveLocalData(files), ...);
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

template <class T> size_t RowCountAs(const IMasterTable& table) {
    auto* typed = dynamic_cast<const T*>(&table);
    return typed ? typed->GetList().size() : 0;
}

template <class... T> size_t RowCountOf(const IMasterTable& table) { return (RowCountAs<T>(table) + ...); }

size_t RowCount(const IMasterTable& table) { return RowCountOf<SERVER_TABLES>(table); }

// A launch (measured first, as in a fresh process): the registry builds the 40 tables and loads each from its cache file.
void BM_ColdLoad_Scaled(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        Master master(setup.scaledFiles.get());
        benchmark::DoNotOptimize(master.List.data());
        state.PauseTiming();
        // Dropping the rows is not part of the load.
        master.List.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdLoad_Scaled)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ColdLoad_Sample(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        Master master(setup.sampleFiles.get());
        benchmark::DoNotOptimize(master.List.data());
        state.PauseTiming();
        master.List.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdLoad_Sample)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Ours: parse the reply once (into a monotonic arena), then each table decodes its array and
// merges it, as the master-data download does.
// The parse arena is one block kept across replies, as JsonUtils keeps its own.
std::vector<unsigned char>& Arena(size_t textSize) {
    static std::vector<unsigned char> block;
    if (block.size() < textSize * 3) block.resize(textSize * 3);
    return block;
}

void BM_DecodeMerge_Ours(benchmark::State& state) {
    auto& setup = TheSetup();
    auto& arena = Arena(setup.reply.text.size());
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto master = std::make_unique<Master>(nullptr);
        state.ResumeTiming();
        boost::json::monotonic_resource memory(arena.data(), arena.size());
        boost::json::value reply = boost::json::parse(setup.reply.text, &memory);
        const auto& tables = reply.as_object();
        for (auto& table : master->List) {
            if (auto* list = tables.if_contains(table->GetTableName())) table->Import(*list);
        }
        state.PauseTiming();
        rows = 0;
        for (auto& table : master->List) rows += RowCount(*table);
        master.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.text.size()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DecodeMerge_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Ours again, into tables that already hold every row (a second download: all rows overwrite).
void BM_DecodeMergeOverwrite_Ours(benchmark::State& state) {
    auto& setup = TheSetup();
    Master master(nullptr);
    {
        auto reply = boost::json::parse(setup.reply.text);
        for (auto& table : master.List)
            if (auto* list = reply.as_object().if_contains(table->GetTableName())) table->Import(*list);
    }
    auto& arena = Arena(setup.reply.text.size());
    for (auto _ : state) {
        boost::json::monotonic_resource memory(arena.data(), arena.size());
        boost::json::value reply = boost::json::parse(setup.reply.text, &memory);
        const auto& tables = reply.as_object();
        for (auto& table : master.List) {
            if (auto* list = tables.if_contains(table->GetTableName())) table->Import(*list);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.text.size()));
}
BENCHMARK(BM_DecodeMergeOverwrite_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// nlohmann::json: parse the same text and decode every array into the same row records (no merge).
void BM_Decode_Nlohmann(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        auto reply = nlohmann::json::parse(setup.reply.text);
        benchmark::DoNotOptimize(NlAll<SERVER_TABLES>(reply));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.text.size()));
}
BENCHMARK(BM_Decode_Nlohmann)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's real time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string name = run.benchmark_name();
                m_ms[name.substr(0, name.find('/'))] =
                    run.GetAdjustedRealTime() * TimeUnitMultiplier(run.time_unit) * 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ms(const std::string& name) const {
        auto it = m_ms.find(name);
        return it == m_ms.end() ? 0.0 : it->second;
    }

private:
    static double TimeUnitMultiplier(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        case benchmark::kSecond: return 1.0;
        }
        return 1.0;
    }
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    auto& setup = TheSetup();
    std::printf("scaled reply: %.2f MB, %zu rows (%d copies of the sample's 39 server tables)\n",
                static_cast<double>(setup.reply.text.size()) / 1e6, setup.reply.rows, setup.reply.replicas);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double mb = static_cast<double>(setup.reply.text.size()) / 1e6;
    const double ours = reporter.Ms("BM_DecodeMerge_Ours");
    const double overwrite = reporter.Ms("BM_DecodeMergeOverwrite_Ours");
    const double nlohmann = reporter.Ms("BM_Decode_Nlohmann");
    const double coldScaled = reporter.Ms("BM_ColdLoad_Scaled");
    const double coldSample = reporter.Ms("BM_ColdLoad_Sample");
    if (ours > 0 && nlohmann > 0) {
        std::printf(
            "decode+merge: %.1f MB/s (%.1f ms); into full tables: %.1f MB/s; nlohmann decode only: %.1f MB/s "
            "(%.1f ms); ratio %.2fx (target >= 4x)\n",
            mb / (ours / 1e3), ours, overwrite > 0 ? mb / (overwrite / 1e3) : 0.0, mb / (nlohmann / 1e3), nlohmann,
            nlohmann / ours);
    }
    if (coldScaled > 0) {
        std::printf(
            "cold load of the 40 tables from the cache: %.1f ms for the %.1f MB set, %.2f ms for the sample "
            "set (target <= 50 ms)\n",
            coldScaled, mb, coldSample);
    }
    return 0;
}
