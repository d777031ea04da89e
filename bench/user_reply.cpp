// The largest reply: "User" with 500 weapons, 500 armour pieces and 100 presents, parsed and
// imported into the user tables as the connector does it. The tables already hold the same
// account, as they do at every later "User", so held rows are overwritten in place. Beside it,
// simdjson on-demand reads the same text into the same reply record, which the same import then
// writes; rounds of the two alternate. Target: the client's path no slower than simdjson's.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "SimdjsonRows.h"
#include "SummaryReporter.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/account/UserApiResponse.h"
#include "server/api/account/UserResponseParser.h"

namespace {

// One weapon row built from its number, so every run gives the same text. Id differs for each row
// while the other numbers cycle: row 7 gets StorageType 2, IsFavorite true, WeaponId 1008, Rarity
// 3, Level 8 and Attribute 3.
std::string Weapon(int i) {
    return "{\"Id\":" + std::to_string(i) + ",\"DropCount\":" + std::to_string(i) +
           ",\"StorageType\":" + std::to_string(1 + i % 2) + ",\"IsFavorite\":" + (i % 7 == 0 ? "true" : "false") +
           ",\"WeaponId\":" + std::to_string(1001 + i % 24) + ",\"Rarity\":" + std::to_string(1 + i % 5) +
           ",\"Level\":" + std::to_string(1 + i % 300) + ",\"LevelUpValue\":0,\"Attribute\":" + std::to_string(i % 4) +
           ",\"IsDisabled\":0,\"EnchantSkillId1\":" + std::to_string(i % 30) +
           ",\"EnchantSkillId2\":3,\"EnchantSkillId3\":0,\"EnchantSkillId4\":0,\"EnchantSkillRate1\":1200,"
           "\"EnchantSkillRate2\":800,\"EnchantSkillRate3\":0,\"EnchantSkillRate4\":0,\"CreatedAt\":\"2026-01-02 "
           "03:04:05\"}";
}

// An armour row is the weapon row with one key and its value exchanged: row 24 has "WeaponId":1001
// replaced by "ArmorId":2001.
std::string Armor(int i) {
    std::string w = Weapon(i);
    // Must be built by the same formula as in Weapon. If the two differ, find returns npos and
    // replace throws std::out_of_range.
    const std::string from = "\"WeaponId\":" + std::to_string(1001 + i % 24);
    return w.replace(w.find(from), from.size(), "\"ArmorId\":" + std::to_string(2001 + i % 24));
}

std::string Present(int i) {
    return "{\"Id\":" + std::to_string(i) + ",\"UserId\":1000001,\"Comment\":\"ログインボーナス " + std::to_string(i) +
           "日目\",\"Kind\":" + std::to_string(1 + i % 8) + ",\"PresentObjectId\":" + std::to_string(i % 5) +
           ",\"Amount\":" + std::to_string(100 * i) + ",\"EquipmentId\":" + std::to_string(1001 + i % 24) +
           ",\"Rarity\":3,\"Attribute\":1,\"IsReceived\":false,\"ReceivedAt\":\"\",\"CreatedAt\":\"2026-01-02 "
           "03:04:05\","
           "\"UpdatedAt\":\"2026-01-02 03:04:05\"}";
}

// Joins rows 1 to n into a JSON array. The comma goes before each row but the first, so n = 0
// gives "[]".
template <class F> std::string List(int n, F row) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i) out += (i > 1 ? "," : "") + row(i);
    return out + "]";
}

// Built at the first call and kept until the program ends, so later calls cost the timed rounds
// only a reference.
const std::string& Text() {
    static const std::string text =
        R"({"Status":"OK","Message":"","Code":200,"ServerTime":"2026-01-02T03:04:05Z","AssetBundleVersion":3,)"
        R"("MasterVersionSum":120,"CanLogin":true,"Data":{"User":{"UserId":"1000001","Uuid":"u","UidHash":"h","Password":"p",)"
        R"("Units":[{"Id":1,"UnitId":1,"Level":30,"Exp":12345,"UsingSkillPoint":10,"ActiveSkills":[{"SkillId":1,"Level":3}],)"
        R"("SkillTrees":[{"SkillTreeId":1,"No":1}]}],"Weapons":)" +
        List(500, Weapon) + R"(,"Armors":)" + List(500, Armor) +
        R"(,"EquipmentDropCount":{"Id":0,"Weapon":500,"Armor":500},)" +
        R"("Mysets":[{"MysetId":1,"IsMain":true}],"Items":[{"ItemId":1,"Amount":3},{"ItemId":2,"Amount":1}],)" +
        R"("Wallet":{"Coin":123456,"FreeDiamond":10,"PaidDiamond":0,"GoldTicket":2},"Presents":)" + List(100, Present) +
        R"(,"GachaTickets":[],"Profile":{"Id":0,"UserId":1000001,"Name":"Hero"},)"
        R"("ChallengeDungeon":{"Id":0,"DungeonId":1,"Floor":3,"MysetId":1,"IsChallenge":0},)"
        R"("DungeonEquipment":{"Id":0,"UnitId":1},"StorageLimit":{"Bag":600,"Home":600}},)"
        R"("Badge":{"IsShowNoticeBadge":false,"IsShowMissionBadge":true},"Notice":{"LatestNoticeId":4}}})";
    return text;
}

// The account that the imports write to. The constructor switches logging off, moves the
// preferences to a temporary folder and hands the user record to Binder, all before the first
// import. The record stays reachable through `user`, which the checks and the final report read.
struct Account {
    std::shared_ptr<GameLogic::UserData> user = std::make_shared<GameLogic::UserData>();
    Account() {
        engine::Log::SetEnabled(false);
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(
            std::filesystem::temp_directory_path() / "bench_user_reply_prefs"));
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        // Only reports the failure and goes on; CheckSameRecords parses the same text again and
        // ends the program if it is refused.
        if (!ParseAndImport()) std::fprintf(stderr, "user_reply: the reply does not parse\n");
    }
    // One round of the client's path. The parser is new each time, so building and freeing it
    // belong to the measured cost. A refused text returns false before anything is imported.
    static bool ParseAndImport() {
        Api::UserResponseParser parser;
        if (!parser.SetResponse(Text())) return false;
        parser.Response->Import();
        return true;
    }
};

// The first call does the set-up and the first import. The benchmarks call this ahead of their
// loops so that neither can fall into a timed round.
Account& TheAccount() {
    static Account account;
    return account;
}

// simdjson: the same text into a new reply record, then the same import.
std::shared_ptr<Api::UserApiResponse> SimdjsonParse(simdjson::ondemand::parser& parser,
                                                    const simdjson::padded_string& text) {
    // On-demand values are read lazily from the text and the parser's buffers, so doc, parser and
    // text must all outlive the ReadValue call below.
    simdjson::ondemand::document doc;
    simdjson::ondemand::value root;
    // get returns an error code, where zero is success. The || stops at the first error, so root
    // is taken only from a valid document.
    if (parser.iterate(text).get(doc) || doc.get_value().get(root)) return nullptr;
    auto reply = std::make_shared<Api::UserApiResponse>();
    return simdjson_rows::ReadValue(root, *reply) ? reply : nullptr;
}

// simdjson reads in blocks past the end of the text and needs spare bytes there. The padded copy
// is made once; CheckSameRecords asks for it first, so no timed round pays for it.
const simdjson::padded_string& Padded() {
    static const simdjson::padded_string padded(Text());
    return padded;
}

// The caller owns the parser and passes the same one each round, so the buffers it has grown are
// used again.
bool SimdjsonParseAndImport(simdjson::ondemand::parser& parser) {
    auto reply = SimdjsonParse(parser, Padded());
    if (!reply) return false;
    reply->Import();
    return true;
}

// Before any figure: both read the same reply record, and leave the account the same.
void CheckSameRecords() {
    // Runs the first import if it has not happened yet, so both imports compared below meet tables
    // that are already filled.
    TheAccount();
    Api::UserResponseParser ours;
    simdjson::ondemand::parser parser;
    auto peer = SimdjsonParse(parser, Padded());
    // Compares the whole records as serialised text. The test for a null peer stands before the
    // comparison that dereferences it.
    if (!ours.SetResponse(Text()) || !peer ||
        App::JsonUtils::Serialize(*ours.Reply()) != App::JsonUtils::Serialize(*peer)) {
        std::fprintf(stderr, "user_reply: the client and simdjson read different records\n");
        std::exit(1);
    }
    auto& user = *TheAccount().user;
    // Reads the tables afresh at each call. It covers weapons, armour and presents; a difference
    // in any other table would not show here.
    auto snapshot = [&] {
        return App::JsonUtils::SerializeList(user.UserWeapons->GetList()) +
               App::JsonUtils::SerializeList(user.UserArmors->GetList()) +
               App::JsonUtils::SerializeList(user.UserPresents->GetList());
    };
    Account::ParseAndImport();
    const std::string afterOurs = snapshot();
    SimdjsonParseAndImport(parser);
    // Equal snapshots alone would also pass if both imports wrote nothing. The count catches that,
    // and rows appended instead of overwritten: three imports of 500 would leave 1500.
    if (snapshot() != afterOurs || user.UserWeapons->GetList().size() != 500) {
        std::fprintf(stderr, "user_reply: the two imports leave different accounts\n");
        std::exit(1);
    }
}

void BM_UserReplyParseAndImport(benchmark::State& state) {
    TheAccount();
    for (auto _ : state) benchmark::DoNotOptimize(Account::ParseAndImport());
    // Set after the loop, when the iteration count is final; the library turns the total into
    // bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void BM_UserReplyParseAndImport_Simdjson(benchmark::State& state) {
    TheAccount();
    // Lives across all iterations, so its buffers are allocated in the first round and not in each
    // one.
    simdjson::ondemand::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(SimdjsonParseAndImport(parser));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void BM_UserReplyParseOnly(benchmark::State& state) {
    TheAccount();
    for (auto _ : state) {
        // Made inside the loop, so the time includes creating the parser and freeing the reply it
        // filled.
        Api::UserResponseParser parser;
        benchmark::DoNotOptimize(parser.SetResponse(Text()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

void BM_UserReplyParseOnly_Simdjson(benchmark::State& state) {
    TheAccount();
    simdjson::ondemand::parser parser;
    // The returned record is dropped at the end of each round, so freeing it is timed here too.
    for (auto _ : state) benchmark::DoNotOptimize(SimdjsonParse(parser, Padded()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text().size()));
}

} // namespace

// MinTime and Repetitions become part of the reported name, as "/min_time:0.100/repeats:15".
// Change them together with the suffix `r` in main, or the medians are looked up under names that
// do not exist.
BENCHMARK(BM_UserReplyParseAndImport)->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(15);
BENCHMARK(BM_UserReplyParseAndImport_Simdjson)->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(15);
BENCHMARK(BM_UserReplyParseOnly)->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(15);
BENCHMARK(BM_UserReplyParseOnly_Simdjson)->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(15);

int main(int argc, char** argv) {
    // Comes before any timing: a mismatch exits with status 1 and no figures are printed.
    CheckSameRecords();
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, so the same flag given on the command line is parsed
    // later and wins. args holds only a pointer to the characters, so `interleave` must live as
    // long as args is used.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    Account& account = TheAccount();
    const std::string r = "/min_time:0.100/repeats:15";
    // The reporter gives microseconds; dividing by 1e3 makes milliseconds.
    const double ours = reporter.MedianUs("BM_UserReplyParseAndImport" + r) / 1e3;
    const double peer = reporter.MedianUs("BM_UserReplyParseAndImport_Simdjson" + r) / 1e3;
    const double parseOurs = reporter.MedianUs("BM_UserReplyParseOnly" + r) / 1e3;
    const double parsePeer = reporter.MedianUs("BM_UserReplyParseOnly_Simdjson" + r) / 1e3;
    const double mb = static_cast<double>(Text().size()) / 1e6;
    std::printf("user_reply: %.2f MB reply, %zu weapons, %zu armour pieces, %zu presents held\n", mb,
                account.user->UserWeapons->GetList().size(), account.user->UserArmors->GetList().size(),
                account.user->UserPresents->GetList().size());
    // Both import figures are needed, and ours must not be zero as it is the divisor. With 2 ms
    // for the client and 3 ms for simdjson the ratio prints as 1.500x, so above 1 the client is
    // faster.
    if (ours > 0 && peer > 0)
        std::printf(
            "user_reply: parse and import %.3f ms per reply; simdjson on-demand (%s) %.3f ms; ratio %.3fx "
            "(target >= 1x); parse only %.3f ms against %.3f ms\n",
            ours, std::string(simdjson_rows::ActiveKernel()).c_str(), peer, peer / ours, parseOurs, parsePeer);
    return 0;
}
