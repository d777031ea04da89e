// Master data: decoding and merging a master-data reply of the sample tables scaled to 10 MB
// through the client's own path (MasterResponseParser, the reply's table lists, each table's
// merge), side by side with simdjson on-demand decoding and merging the same text into the same
// records and with nlohmann::json decoding it; and a warm load of all 40 tables from the master
// cache (the cold start as a fresh process is bench/cold_start.cpp).
// Targets: decode + merge >= simdjson's throughput, >= 4x nlohmann's; load of the 40 tables <= 50 ms.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <sstream>
#include <string>

#include "ScaledMaster.h"
#include "SimdjsonRows.h"
#include "SummaryReporter.h"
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
#include "server/api/master/MasterApiResponse.h"
#include "server/api/master/MasterResponseParser.h"

using namespace GameLogic;
using namespace scaled_master;

namespace {

// ---------------------------------------------------------------- nlohmann, same records

template <class T> bool NlField(const nlohmann::json& j, T& out) {
    // Must come before the integral case, because bool is an integral type too and would otherwise
    // be read as a number.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // An enum is read as its underlying integer and so gets the same type and range checks.
        std::underlying_type_t<T> raw{};
        if (!NlField(j, raw)) return false;
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) return false;
        const int64_t v = j.get<int64_t>();
        // A number outside the field's range fails the row instead of being cut down:
        // 3,000,000,000 does not fit a 32-bit int.
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Null leaves the field's default and counts as read, here and for strings below. For
        // bools, integers and enums it is a failure.
        if (j.is_null()) return true;
        if (!j.is_number()) return false;
        out = static_cast<T>(j.get<double>());
    } else {
        if (j.is_null()) return true;
        if (!j.is_string()) return false;
        // Takes a reference to the parsed string, so the text is copied once, into the record.
        out = j.get_ref<const std::string&>();
    }
    return true;
}

// Walks the record's described public members and looks each up by name. A key absent from the
// JSON keeps the field's default, and keys the record does not know are ignored.
template <class DATA> bool NlRow(const nlohmann::json& j, DATA& row) {
    if (!j.is_object()) return false;
    bool ok = true;
    boost::mp11::mp_for_each<boost::describe::describe_members<DATA, boost::describe::mod_public>>([&](auto member) {
        // mp_for_each cannot be left early, so after the first failed field the remaining calls do
        // nothing.
        if (!ok) return;
        auto it = j.find(member.name);
        if (it != j.end()) ok = NlField(*it, row.*member.pointer);
    });
    if (ok) {
        // The hook runs only for record types that have it, and only after every field was read.
        if constexpr (requires { row.OnAfterDeserialize(); }) row.OnAfterDeserialize();
    }
    return ok;
}

// Returns the number of rows decoded. A table that is absent or not an array gives 0, and a row
// that fails is left out while the others go on.
template <class TABLE> size_t NlTable(const nlohmann::json& reply) {
    using Data = typename TABLE::Data;
    // Needed only for its table name. Being static, it is built once per table type and not on
    // every pass.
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

// Sums the row counts of all the tables given, which also gives the benchmark a result the
// compiler cannot drop.
template <class... T> size_t NlAll(const nlohmann::json& reply) { return (NlTable<T>(reply) + ...); }

// Expands to a bare list of 39 types, so it can only stand where a template argument list is
// expected. Decoding, saving, counting and comparing all use it, so a new server table belongs
// here. Projectile is left out because its rows come from the resources folder and not from the
// reply.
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
        // Clears whatever an interrupted earlier run left behind, so that no old cache file is
        // picked up.
        std::filesystem::remove_all(base);
        resources = base / "resources";
        cache = base / "cache";
        std::filesystem::create_directories(resources / "DataAssets");
        // The sample file holds a bare array, which is wrapped in an object under "List". The
        // temporary stream closes at the end of the statement, so the file is complete before it
        // is read.
        std::ofstream(resources / "DataAssets" / "Projectiles.json")
            << "{\"List\":" << ReadText(SampleFolder() / "Projectiles.json") << "}";
        // Set before the first Master is built, so that each of them sees the resources written
        // above.
        engine::Resources::SetRoot(resources);

        Master master(nullptr);
        reply = BuildScaledReply(master);

        // The cache of the scaled set and of the plain sample set.
        scaledFiles = std::make_unique<App::LocalFileSystem>(cache / "scaled");
        // The two sets have the same table names, so each gets a folder of its own.
        sampleFiles = std::make_unique<App::LocalFileSystem>(cache / "sample");
        {
            Master scaled(nullptr);
            auto value = boost::json::parse(reply.text);
            for (auto& table : scaled.List) {
                // Tables that the reply does not hold, such as Projectile, are passed over.
                if (auto* rows = value.as_object().if_contains(table->GetTableName())) table->Import(*rows);
            }
            Master sample(nullptr);
            for (auto& table : sample.List) {
                // The sample is stored as one file per table, named after the table, so every
                // table in the list needs its file.
                table->Import(boost::json::parse(ReadText(SampleFolder() / (table->GetTableName() + ".json"))));
            }
            SaveAll(scaled, *scaledFiles);
            SaveAll(sample, *sampleFiles);
        }
    }
    // The parent of the cache folder is the base folder, so this removes the resources as well. It
    // runs at program exit, when the static in TheSetup is destroyed.
    ~Setup() { std::filesystem::remove_all(cache.parent_path()); }

    static void SaveAll(Master& master, App::ILocalFileSystem& files) {
        // Projectile joins the 39 server tables here, which makes the 40 files that the load
        // benchmarks read.
        SaveEach<SERVER_TABLES, Projectile>(master, files);
    }
    template <class... T> static void SaveEach(Master& master, App::ILocalFileSystem& files) {
        (master.GetTable<T>()->SaveLocalData(files), ...);
    }
};

// The first call builds everything. Main makes that call itself, so the work falls outside every
// benchmark.
Setup& TheSetup() {
    static Setup setup;
    return setup;
}

// Gives 0 when the table is not of type T. RowCountOf adds this up over many types, so only the
// matching one contributes.
template <class T> size_t RowCountAs(const IMasterTable& table) {
    auto* typed = dynamic_cast<const T*>(&table);
    return typed ? typed->GetList().size() : 0;
}

template <class... T> size_t RowCountOf(const IMasterTable& table) { return (RowCountAs<T>(table) + ...); }

// Projectile is not among the types and counts as 0, so a sum over a whole Master can be compared
// with the reply's row count.
size_t RowCount(const IMasterTable& table) { return RowCountOf<SERVER_TABLES>(table); }

// A launch (measured first, as in a fresh process): the registry builds the 40 tables and loads each from its cache file.
void BM_ColdLoad_Scaled(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        // The constructor does the loading, so this one line is the work being timed.
        Master master(setup.scaledFiles.get());
        benchmark::DoNotOptimize(master.List.data());
        state.PauseTiming();
        // Dropping the rows is not part of the load.
        master.List.clear();
        state.ResumeTiming();
    }
}
// The minimum time appears in the reported name as "/min_time:1.000", which main uses to find the
// figure.
BENCHMARK(BM_ColdLoad_Scaled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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

// The client's path: the reply parsed by its parser, its table lists found, and each table
// merging its rows (Apply without the cache file), as the master-data download does.
bool ClientDecodeMerge(const std::string& envelope, Master& master) {
    Api::MasterResponseParser parser;
    if (!parser.SetResponse(envelope)) return false;
    auto reply = parser.Reply();
    // Import has to run before the lookups below, which rely on the lists it finds.
    reply->Import();
    // The loop goes over the Master's tables and not the reply's, so a table without a list in the
    // reply is left as it was.
    for (auto& table : master.List)
        if (reply->List.count(table->GetTableName())) reply->Merge(*table);
    return true;
}

// simdjson on-demand: the same text, each table's rows decoded into the same records and merged
// by the same tables (the on-demand front end reads the reply forward, once).
using TableReader = void (*)(simdjson::ondemand::value, Master&);
// One instance per table type, all with the same signature, so that a table name met at run time
// can pick the right record type through a pointer.
template <class T> void ReadTable(simdjson::ondemand::value rows, Master& master) {
    master.GetTable<T>()->Import(simdjson_rows::ReadRows<typename T::Data>(rows));
}
template <class... T> std::vector<std::pair<std::string, TableReader>> MakeReaders() {
    std::vector<std::pair<std::string, TableReader>> readers;
    // Pairs each table's name, taken from a throwaway Master, with its reader.
    Master probe(nullptr);
    (readers.emplace_back(probe.GetTable<T>()->GetTableName(), &ReadTable<T>), ...);
    return readers;
}
// Built on the first call and then shared. CheckSameRows makes that call before any benchmark
// starts, so the set-up is not timed.
const std::vector<std::pair<std::string, TableReader>>& Readers() {
    static const auto readers = MakeReaders<SERVER_TABLES>();
    return readers;
}

// Needs a padded string because simdjson may read past the end of the text. The parser comes from
// the caller so that its buffers are reused from one call to the next. Any error in the outer
// structure returns false, and tables merged before it stay merged.
bool SimdjsonDecodeMerge(const simdjson::padded_string& envelope, simdjson::ondemand::parser& parser, Master& master) {
    simdjson::ondemand::document doc;
    if (parser.iterate(envelope).get(doc)) return false;
    simdjson::ondemand::object root;
    if (doc.get_object().get(root)) return false;
    for (auto field : root) {
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        // Only the "Data" object holds tables. The values of other keys are skipped without being
        // decoded.
        if (key != "Data") continue;
        simdjson::ondemand::object tables;
        if (field.value().get_object().get(tables)) return false;
        for (auto table : tables) {
            std::string_view name;
            if (table.unescaped_key().get(name)) return false;
            // A plain search through the 39 names, done once per table and not per row. A name
            // with no reader falls through and its value is skipped.
            for (const auto& [tableName, read] : Readers())
                if (tableName == name) {
                    // The value can be read only once, since on-demand parsing moves forward
                    // through the text, so the search must stop after this.
                    read(table.value(), master);
                    break;
                }
        }
    }
    return true;
}

// Every server table's rows, as the cache would hold them.
template <class... T> std::string RowsOf(const Master& master) {
    // Joins the tables in the fixed order of the type list, so two Masters give equal text only if
    // their rows agree in content and in order.
    return ((master.GetTable<T>()->GetTableName() + "=" + master.GetTable<T>()->ToJsonArray() + "\n") + ...);
}

// Before any figure: both paths give the same rows, into empty tables and over full ones.
void CheckSameRows() {
    const auto& setup = TheSetup();
    const simdjson::padded_string padded(setup.reply.envelope);
    simdjson::ondemand::parser parser;
    Master ours(nullptr), peer(nullptr);
    // Both Masters are kept for the second pass, which merges the same reply over full tables. The
    // row count must then still equal the reply's, which shows that rows were replaced and not
    // appended.
    for (int pass = 0; pass < 2; ++pass) {
        const bool a = ClientDecodeMerge(setup.reply.envelope, ours);
        const bool b = SimdjsonDecodeMerge(padded, parser, peer);
        const std::string oursRows = RowsOf<SERVER_TABLES>(ours), peerRows = RowsOf<SERVER_TABLES>(peer);
        size_t rows = 0;
        for (auto& table : ours.List) rows += RowCount(*table);
        if (!a || !b || oursRows != peerRows || rows != setup.reply.rows) {
            std::fprintf(stderr,
                         "master_data: the client's path and simdjson give different rows (pass %d: %zu rows of "
                         "%zu)\n",
                         pass, rows, setup.reply.rows);
            // Stops the program before any benchmark runs, because speeds of two paths that yield
            // different rows cannot be compared.
            std::abort();
        }
    }
}

// Each iteration decodes into a new, empty Master. Building it, counting its rows and freeing it
// all happen while the timer is paused, so only the decode and merge are measured.
void BM_DecodeMerge_Client(benchmark::State& state) {
    auto& setup = TheSetup();
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto master = std::make_unique<Master>(nullptr);
        state.ResumeTiming();
        if (!ClientDecodeMerge(setup.reply.envelope, *master)) state.SkipWithError("the reply does not parse");
        state.PauseTiming();
        // Reset on every pass, so the counter shows the rows of one reply and not a running total.
        rows = 0;
        for (auto& table : master->List) rows += RowCount(*table);
        master.reset();
        state.ResumeTiming();
    }
    // Counts the envelope's bytes, as the simdjson benchmark does, so the two throughputs are over
    // the same text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.envelope.size()));
    state.counters["rows"] = static_cast<double>(rows);
}
// The minimum time and the repetitions become part of the name, "/min_time:0.300/repeats:9", from
// which main builds its lookups.
BENCHMARK(BM_DecodeMerge_Client)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9);

void BM_DecodeMerge_Simdjson(benchmark::State& state) {
    auto& setup = TheSetup();
    // The padded copy is made once, outside the loop, so copying the text is not charged to
    // simdjson.
    const simdjson::padded_string padded(setup.reply.envelope);
    simdjson::ondemand::parser parser;
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto master = std::make_unique<Master>(nullptr);
        state.ResumeTiming();
        if (!SimdjsonDecodeMerge(padded, parser, *master)) state.SkipWithError("the reply does not parse");
        state.PauseTiming();
        rows = 0;
        for (auto& table : master->List) rows += RowCount(*table);
        master.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.envelope.size()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DecodeMerge_Simdjson)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9);

// Into tables that already hold every row (a second download: all rows overwrite).
void BM_DecodeMergeOverwrite_Client(benchmark::State& state) {
    auto& setup = TheSetup();
    Master master(nullptr);
    // Fills the tables untimed, so that even the first measured pass overwrites existing rows.
    ClientDecodeMerge(setup.reply.envelope, master);
    for (auto _ : state) benchmark::DoNotOptimize(ClientDecodeMerge(setup.reply.envelope, master));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.envelope.size()));
}
BENCHMARK(BM_DecodeMergeOverwrite_Client)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9);

void BM_DecodeMergeOverwrite_Simdjson(benchmark::State& state) {
    auto& setup = TheSetup();
    const simdjson::padded_string padded(setup.reply.envelope);
    simdjson::ondemand::parser parser;
    Master master(nullptr);
    // As in the client's version, the first merge only fills the tables and is not timed.
    SimdjsonDecodeMerge(padded, parser, master);
    for (auto _ : state) benchmark::DoNotOptimize(SimdjsonDecodeMerge(padded, parser, master));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.envelope.size()));
}
BENCHMARK(BM_DecodeMergeOverwrite_Simdjson)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9);

// nlohmann::json: parse the same text and decode every array into the same row records (no merge).
void BM_Decode_Nlohmann(benchmark::State& state) {
    auto& setup = TheSetup();
    for (auto _ : state) {
        // Builds the full document first and then decodes from it. Freeing that document at the
        // end of the pass is timed as well.
        auto reply = nlohmann::json::parse(setup.reply.text);
        benchmark::DoNotOptimize(NlAll<SERVER_TABLES>(reply));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * setup.reply.text.size()));
}
BENCHMARK(BM_Decode_Nlohmann)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(9);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // The set-up and the check come before the benchmarks are run, so neither their time nor their
    // file writes fall into a figure.
    auto& setup = TheSetup();
    CheckSameRows();
    // Rounds of the repeated benchmarks alternate, so that a busy machine slows both paths alike;
    // the medians are compared.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Goes in right after the program name and ahead of the user's own arguments. The vector keeps
    // only a pointer, so the string must live as long as the arguments are used.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    std::printf("scaled reply: %.2f MB, %zu rows (%d copies of the sample's 39 server tables); simdjson kernel: %s\n",
                static_cast<double>(setup.reply.envelope.size()) / 1e6, setup.reply.rows, setup.reply.replicas,
                std::string(simdjson_rows::ActiveKernel()).c_str());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double mb = static_cast<double>(setup.reply.envelope.size()) / 1e6;
    // Must match the MinTime and Repetitions given at the registrations, or the lookups below will
    // not find their runs.
    const std::string r = "/min_time:0.300/repeats:9";
    // The reporter gives microseconds, and dividing by 1,000 makes milliseconds.
    const double ours = reporter.MedianUs("BM_DecodeMerge_Client" + r) / 1e3;
    const double peer = reporter.MedianUs("BM_DecodeMerge_Simdjson" + r) / 1e3;
    const double overwrite = reporter.MedianUs("BM_DecodeMergeOverwrite_Client" + r) / 1e3;
    const double overwritePeer = reporter.MedianUs("BM_DecodeMergeOverwrite_Simdjson" + r) / 1e3;
    const double nlohmann = reporter.MedianUs("BM_Decode_Nlohmann" + r) / 1e3;
    const double coldScaled = reporter.Us("BM_ColdLoad_Scaled/min_time:1.000") / 1e3;
    const double coldSample = reporter.Us("BM_ColdLoad_Sample/min_time:1.000") / 1e3;
    // Printed only when both times are above zero, which also keeps the divisions defined. The
    // ratio is the peer's time over the client's, so above 1 the client is faster: 30 ms against
    // 20 ms gives 1.5. Dividing the milliseconds by 1,000 first gives MB per second, so 10 MB in
    // 20 ms is 500 MB/s.
    if (ours > 0 && peer > 0)
        std::printf(
            "decode+merge, client path: %.1f MB/s (%.2f ms); simdjson on-demand (%s): %.1f MB/s (%.2f ms); "
            "ratio %.3fx (target >= 1x)\n",
            mb / (ours / 1e3), ours, std::string(simdjson_rows::ActiveKernel()).c_str(), mb / (peer / 1e3), peer,
            peer / ours);
    if (overwrite > 0 && overwritePeer > 0)
        std::printf("into full tables: client %.1f MB/s, simdjson %.1f MB/s, ratio %.3fx\n", mb / (overwrite / 1e3),
                    mb / (overwritePeer / 1e3), overwritePeer / overwrite);
    // This compares unequal work: the client's time includes merging, while nlohmann's covers
    // parsing and decoding only.
    if (ours > 0 && nlohmann > 0)
        std::printf("nlohmann decode only: %.1f MB/s (%.1f ms); ratio %.2fx (target >= 4x)\n", mb / (nlohmann / 1e3),
                    nlohmann, nlohmann / ours);
    if (coldScaled > 0)
        std::printf(
            "warm load of the 40 tables from the cache: %.1f ms for the %.1f MB set, %.2f ms for the sample "
            "set (target <= 50 ms)\n",
            coldScaled, mb, coldSample);
    return 0;
}
