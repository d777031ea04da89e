/*
 * Exercises the local cache of master tables: saving a table as a JSON array, loading it back, and
 * the rules for damaged or ill-shaped text. The MasterCache tests go through files in a temporary
 * folder; the MasterCacheReader tests work on text and hold ParseRows, which reads text directly,
 * against DecodeRows, which takes a parsed document. A bad row costs only itself, while unreadable
 * text gives no rows and a table then keeps what it had. The store in App::Binder and the
 * resources root are shared by the process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "GamedataTestSupport.h"
#include "support/LogCapture.h"
#include "app/storage/LocalFileSystem.h"
#include "app/context/Binder.h"
#include "gamedata/Master.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/units/VoiceCondition.h"
#include "gamedata/master/equipment/Weapon.h"
#include "platform/crypto/Md5.h"

using namespace GameLogic;
using gamedata_test::ReadText;
using gamedata_test::WriteText;

namespace {

// Gives each test the sample projectiles as a data asset and an empty cache folder. The store over
// that folder is not registered with App::Binder here; a test passes it directly or registers it.
class MasterCache : public ::testing::Test {
protected:
    gamedata_test::SampleResources m_resources;
    gamedata_test::TempFolder m_persistent;
    // Must stay below m_persistent: members are initialised in order of declaration, and the
    // folder's path is used here.
    std::shared_ptr<App::LocalFileSystem> m_files = std::make_shared<App::LocalFileSystem>(m_persistent.Path());

    // Clears the locator even when a failed ASSERT ends a test early, so that no later test finds
    // this store still registered.
    ~MasterCache() override { App::Binder::SetLocalFileSystem(nullptr); }

    // Works the path out from the digests without asking the store, so a change in the store's
    // naming shows up as a file that is not found. ReadText gives an empty string for such a file.
    std::filesystem::path FileOf(const std::string& tableName) const {
        return m_persistent.Path() / platform::Md5::Hex("Master") / platform::Md5::Hex(tableName);
    }
};

} // namespace

TEST_F(MasterCache, SurvivesARelaunch) {
    std::vector<std::string> saved;
    {
        Master master(nullptr);
        gamedata_test::ImportSample(master);
        // Save through the locator's store, as the master-data download does.
        App::Binder::SetLocalFileSystem(m_files);
        for (auto& table : master.List) {
            EXPECT_TRUE(table->SaveLocalData()) << table->GetTableName();
        }
        App::Binder::SetLocalFileSystem(nullptr);
        for (auto& table : master.List) {
            // Kept in the order of List, so that saved[i] below belongs to the table at the same
            // place in the new registry.
            saved.push_back(ReadText(FileOf(table->GetTableName())));
        }
    }
    // Everything dropped; a new registry loads from the files alone.
    LogCapture log;
    // The constructor does the loading, so the log capture has to exist before it. The locator is
    // empty by now, and the store is handed over directly.
    Master reloaded(m_files.get());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);

    // Saving the reloaded tables elsewhere gives the same texts: every persisted value came back.
    gamedata_test::TempFolder other;
    auto otherFiles = std::make_shared<App::LocalFileSystem>(other.Path());
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(reloaded.List.size(), saved.size());
    for (size_t i = 0; i < reloaded.List.size(); ++i) {
        auto* table = reloaded.List[i].get();
        App::Binder::SetLocalFileSystem(otherFiles);
        EXPECT_TRUE(table->SaveLocalData());
        App::Binder::SetLocalFileSystem(nullptr);
        // The path comes from the second store, as FileOf knows only the fixture's folder.
        EXPECT_EQ(ReadText(otherFiles->GetLocalMasterDataFileFullPath(table->GetTableName())), saved[i])
            << table->GetTableName();
        // An empty table saves as the two characters [] and would compare equal without proving
        // anything; a longer text shows that rows made the trip.
        EXPECT_GT(saved[i].size(), 2u) << table->GetTableName() << " has sample rows";
    }
    EXPECT_EQ(reloaded.GetTable<Weapon>()->GetList().size(), 24u);
    auto dungeon = reloaded.GetTable<Dungeon>()->GetData(3);
    ASSERT_TRUE(dungeon);
    EXPECT_FLOAT_EQ(dungeon->RealRareEnemyProbability, 0.04f) << "derived values are computed on load";
}

TEST_F(MasterCache, FileIsTheCompactArrayUnderTheDigestOfTheTableName) {
    ActiveSkill table;
    EXPECT_TRUE(table.SaveLocalData(*m_files));
    // A table without rows still writes a file, holding an empty array. Loading it later empties a
    // table, which is not what a missing file does.
    EXPECT_EQ(ReadText(FileOf("ActiveSkills")), "[]");
    auto row = std::make_shared<ActiveSkill::Data>();
    row->ActiveSkillId = 2;
    row->Name = "斬撃波";
    row->CoolDown = 8000;
    table.Import({row});
    EXPECT_TRUE(table.SaveLocalData(*m_files));
    // Members left unset are written with their defaults, such as Id 0 and an empty Description.
    // The derived RealCoolDown is not part of the text; it is worked out again on reading.
    EXPECT_EQ(ReadText(FileOf("ActiveSkills")),
              R"([{"Id":0,"ActiveSkillId":2,"Name":"斬撃波","Description":"","WeaponType":0,"Attribute":0,)"
              R"("CoolDown":8000,"Invulnerability":false,"ResourceName":""}])");
}

// The file names worked out ahead of time are the digests themselves, for every table the
// registry keeps, the cache folder and the download's version list; other names are digested.
TEST_F(MasterCache, EveryCacheFileNameIsTheDigestOfItsName) {
    Master master(nullptr);
    std::vector<std::string> names{"Master", "OldVersionList", "Some/Other name"};
    for (const auto& table : master.List) names.push_back(table->GetTableName());
    for (const auto& name : names) {
        std::string digested;
        // Repeats the naming rule by hand: a slash turns into three underscores before the digest
        // is taken, so "Some/Other name" is digested as "Some___Other name".
        for (char c : name) digested += c == '/' ? std::string("___") : std::string(1, c);
        EXPECT_EQ(App::LocalFileSystem::FileNameOf(name), platform::Md5::Hex(digested)) << name;
    }
    EXPECT_EQ(m_files->GetLocalMasterDataDirectoryPath(), m_persistent.Path() / platform::Md5::Hex("Master"));
}

TEST_F(MasterCache, MissingFileKeepsRowsAndEmptyArrayEmpties) {
    ActiveSkill table;
    auto row = std::make_shared<ActiveSkill::Data>();
    row->ActiveSkillId = 1;
    table.Import({row});
    // No file has been written yet, so the load reports false and the row imported above stays.
    EXPECT_FALSE(table.LoadLocalData(*m_files));
    EXPECT_EQ(table.GetList().size(), 1u);

    WriteText(FileOf("ActiveSkills"), "[]");
    // The reference is taken before the load. The list must be changed in place, so that code
    // holding a reference to it sees the new contents.
    auto& before = table.GetList();
    EXPECT_TRUE(table.LoadLocalData(*m_files));
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(&before, &table.GetList());
}

TEST_F(MasterCache, UnreadableFilesCountAsMissingWithALogLine) {
    // The object case is well-formed JSON and is refused all the same, because the top level of a
    // cache file must be an array.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", R"([{"Id":1,"ActiveSkillId":1,"Name":"旋風)"},
        {"not JSON", "\x89PNG\r\n"},
        {"an object", R"({"Items":[]})"},
        {"invalid UTF-8", "[{\"Name\":\"\xff\xfe\"}]"},
    };
    for (const auto& [what, text] : cases) {
        ActiveSkill table;
        auto row = std::make_shared<ActiveSkill::Data>();
        row->ActiveSkillId = 6;
        table.Import({row});
        WriteText(FileOf("ActiveSkills"), text);
        LogCapture log;
        EXPECT_FALSE(table.LoadLocalData(*m_files)) << what;
        ASSERT_EQ(table.GetList().size(), 1u) << what;
        // Compares pointers: the table must still hold the very object it had, not an equal one
        // rebuilt after the failed load.
        EXPECT_EQ(table.GetList()[0], row) << what;
        // Accepts a warning or an error, as the level may differ with the kind of damage; what
        // counts is that the failure leaves a trace.
        EXPECT_GE(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 1u) << what;
    }
}

TEST_F(MasterCache, RowOfTheWrongShapeSkipsOnlyThatRow) {
    // Six elements, of which two are kept. "two" is not a number, 3000000000 is above the largest
    // 32-bit value 2147483647, and 7 and null are not objects. The unknown key in the last row
    // does it no harm.
    const std::string rows = R"([{"ActiveSkillId":1,"CoolDown":1000},)"
                             R"({"ActiveSkillId":"two"},)"
                             R"({"ActiveSkillId":3000000000},)"
                             R"(7, null,)"
                             R"({"ActiveSkillId":4,"CoolDown":4000,"Unknown":[1,2]}])";
    LogCapture log;
    ActiveSkill table;
    // Skipped rows do not make the import fail; false is kept for a value that is not an array, as
    // checked further down.
    EXPECT_TRUE(table.Import(boost::json::parse(rows)));
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[0]->ActiveSkillId, 1);
    EXPECT_EQ(table.GetList()[1]->ActiveSkillId, 4);
    // CoolDown is stored in thousandths, so 4000 reads as 4.0.
    EXPECT_FLOAT_EQ(table.GetList()[1]->RealCoolDown, 4.0f);
    EXPECT_TRUE(log.Contains("ActiveSkills"));

    // A value that is not an array changes nothing.
    EXPECT_FALSE(table.Import(boost::json::parse(R"({"ActiveSkillId":9})")));
    EXPECT_EQ(table.GetList().size(), 2u);

    // The cache file gets the same treatment.
    WriteText(FileOf("ActiveSkills"), rows);
    ActiveSkill loaded;
    EXPECT_TRUE(loaded.LoadLocalData(*m_files));
    EXPECT_EQ(loaded.GetList().size(), 2u);
}

TEST_F(MasterCache, WithoutARegisteredStoreNothingIsReadOrWritten) {
    App::Binder::SetLocalFileSystem(nullptr);
    ActiveSkill table;
    // Without an argument, saving and loading use the store in App::Binder. With none there both
    // report false, and the cache folder is not even created.
    EXPECT_FALSE(table.SaveLocalData());
    EXPECT_FALSE(table.LoadLocalData());
    EXPECT_FALSE(std::filesystem::exists(m_persistent.Path() / platform::Md5::Hex("Master")));
}

TEST_F(MasterCache, ProjectilesComeFromTheDataAssetNotTheCache) {
    // This row would show up below as Speed 1 if the cache were read; the four rows and the Speed
    // of 20 can only come from the data asset.
    WriteText(FileOf("Projectiles"), R"([{"ProjectileId":4,"Speed":1}])");
    Master master(m_files.get());
    auto* projectiles = master.GetTable<Projectile>();
    ASSERT_EQ(projectiles->GetList().size(), 4u);
    auto beam = projectiles->GetData(ProjectileId::Beam);
    ASSERT_TRUE(beam);
    EXPECT_FLOAT_EQ(beam->Speed, 20.0f);
    EXPECT_EQ(beam->GetProjectileParticleEffectType(), "BeamTrail");

    // This folder has no data asset, so Init leaves the table empty and logs the path it looked
    // for.
    engine::Resources::SetRoot(m_persistent.Path());
    LogCapture log;
    Projectile empty;
    empty.Init();
    EXPECT_TRUE(empty.GetList().empty());
    EXPECT_TRUE(log.Contains("DataAssets/Projectiles"));
    engine::Resources::SetRoot(m_resources.Root());
}

namespace {

// The rows the document reader makes of a text, as the reply path reads them.
std::optional<ActiveSkill::RowList> DocumentRows(std::string_view text) {
    auto value = App::JsonUtils::Parse(text);
    if (!value) return std::nullopt;
    return ActiveSkill::DecodeRows(*value, "test");
}

} // namespace

// The cache reader reads rows straight from the text; it keeps the rules of the document
// reader, which gives the same rows.
TEST(MasterCacheReader, RowRulesTableOfCases) {
    // One text with the rows expected from it. Both readers are run on the text, so a rule changed
    // in one of them alone fails here.
    struct Case {
        const char* what;
        const char* text;
        std::vector<int32_t> ids; // ActiveSkillId of the rows kept
    };
    // For a repeated key the last value decides. Name 5 then "ok" keeps the row, "ok" then 5 drops
    // it, and ActiveSkillId 6 then null leaves the default 0. In the range cases, 1e39 is above
    // the largest float, about 3.4e38, while 1e38 fits; 1e400 is too large even for a double, so
    // both of its rows go.
    const Case cases[] = {
        {"plain", R"([{"ActiveSkillId":1},{"ActiveSkillId":2}])", {1, 2}},
        {"byte-order mark", "\xEF\xBB\xBF[{\"ActiveSkillId\":3}]", {3}},
        {"unknown keys with nested values are ignored", R"([{"X":{"a":[1,{"b":2}]},"ActiveSkillId":4,"Y":[[]]}])", {4}},
        {"a known key holding an array spoils its row",
         R"([{"ActiveSkillId":5,"Name":["x"]},{"ActiveSkillId":6}])",
         {6}},
        {"elements that are not objects are skipped", R"([1,"a",null,[{"ActiveSkillId":9}],{"ActiveSkillId":7}])", {7}},
        {"an integral double fits an int", R"([{"ActiveSkillId":8.0},{"ActiveSkillId":8.5}])", {8}},
        {"out of range", R"([{"ActiveSkillId":2147483648},{"ActiveSkillId":-2147483648}])", {-2147483647 - 1}},
        {"a float out of range", R"([{"ActiveSkillId":1,"CoolDown":1e39},{"ActiveSkillId":2,"CoolDown":1e38}])", {2}},
        {"a number beyond a double",
         R"([{"ActiveSkillId":1,"CoolDown":1e400},{"ActiveSkillId":2,"CoolDown":-1e400}])",
         {}},
        {"flags take only booleans",
         R"([{"ActiveSkillId":1,"Invulnerability":1},{"ActiveSkillId":2,"Invulnerability":true}])",
         {2}},
        {"texts take only strings", R"([{"ActiveSkillId":1,"Name":5},{"ActiveSkillId":2,"Name":null}])", {2}},
        {"a repeated key counts at its last occurrence", R"([{"ActiveSkillId":1,"ActiveSkillId":2}])", {2}},
        {"a bad value repeated with a good one", R"([{"ActiveSkillId":3,"Name":5,"Name":"ok"}])", {3}},
        {"a good value repeated with a bad one", R"([{"ActiveSkillId":4,"Name":"ok","Name":5}])", {}},
        {"an array repeated with a value", R"([{"ActiveSkillId":5,"Name":["x"],"Name":"y"}])", {5}},
        {"a value repeated with null is as if only null came", R"([{"ActiveSkillId":6,"ActiveSkillId":null}])", {0}},
        {"nesting within the depth limit",
         R"([{"ActiveSkillId":7,"X":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}])",
         {7}},
        {"empty", "[]", {}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto rows = ActiveSkill::ParseRows(c.text, "test");
        // A result is present even when every row was dropped; only text that cannot be read as an
        // array gives none.
        ASSERT_TRUE(rows) << c.what;
        std::vector<int32_t> ids;
        for (const auto& row : *rows) ids.push_back(row->ActiveSkillId);
        EXPECT_EQ(ids, c.ids) << c.what;
        auto document = DocumentRows(c.text);
        ASSERT_TRUE(document) << c.what;
        // The ids cover one member only. Comparing the serialized rows covers all the persisted
        // ones.
        EXPECT_EQ(App::JsonUtils::SerializeList(*document), App::JsonUtils::SerializeList(*rows)) << c.what;
    }
    // Each text fails in its own way: nothing at all, an object, an array left open, text after
    // the array, a bare string, and a lead byte C3 followed by 28, which is no continuation byte.
    for (const char* bad : {"", "{}", "[1,2", "[]x", "\"a\"", "[{\"Name\":\"\xc3\x28\"}]"}) {
        LogCapture log;
        EXPECT_FALSE(ActiveSkill::ParseRows(bad, "test")) << bad;
        // Exactly one warning for each refused text, so a reader that logs at two levels of its
        // code fails here.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << bad;
    }
}

// Both readers take a double from its text, so a cached table reads back exactly what was saved.
TEST(MasterCacheReader, DoublesReadExactlyInBothReaders) {
    const std::string text = R"([{"ArmorId":1,"Defense":5.409760742964738e+124},{"ArmorId":2,"Defense":21e300},)"
                             R"({"ArmorId":3,"Defense":1.3927926388013963e-143}])";
    // Compared without tolerance: being off by the last bit in either reader is enough to fail.
    const double exact[] = {5.409760742964738e+124, 21e300, 1.3927926388013963e-143};
    auto streamed = Armor::ParseRows(text, "test");
    auto document = App::JsonUtils::Parse(text);
    ASSERT_TRUE(document);
    auto decoded = Armor::DecodeRows(*document, "test");
    ASSERT_TRUE(streamed && decoded);
    ASSERT_EQ(streamed->size(), 3u);
    ASSERT_EQ(decoded->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*streamed)[i]->Defense, exact[i]) << i;
        EXPECT_EQ((*decoded)[i]->Defense, exact[i]) << i;
    }
    Armor table;
    // Hands the rows to the table; the list inside streamed must not be read after this. From here
    // the check is that writing, reading and writing again gives the same text.
    table.Import(std::move(*streamed));
    auto again = Armor::ParseRows(table.ToJsonArray(), "test");
    ASSERT_TRUE(again);
    EXPECT_EQ(App::JsonUtils::SerializeList(*again), table.ToJsonArray());
}

// 2^63 as a double is one past the largest 64-bit integer, though the largest converts to it.
TEST(MasterCacheReader, IntegralDoublesAtTheEdgeOfA64BitKey) {
    // The first number is 2^63, one above the largest key, so its row is dropped. The second is
    // exactly INT64_MIN and the third is 2^62; both fit, which leaves two ids.
    auto rows = VoiceCondition::ParseRows(
        R"([{"Id":9223372036854775808.0},{"Id":-9223372036854775808.0},{"Id":4611686018427387904.0}])", "test");
    ASSERT_TRUE(rows);
    std::vector<int64_t> ids;
    for (const auto& row : *rows) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int64_t>{INT64_MIN, int64_t{1} << 62}));
}

TEST(MasterCacheReader, ValuesEscapesAndAfterReadMatchTheRecordReader) {
    const std::string text =
        R"([{"ActiveSkillId":2,"Name":"\u65ac\u6483\"波\"\n","CoolDown":8000,"Attribute":3,"Invulnerability":true,)"
        R"("Description":null,"WeaponType":1}])";
    auto rows = ActiveSkill::ParseRows(text, "test");
    ASSERT_TRUE(rows && rows->size() == 1);
    const auto& row = *rows->front();
    EXPECT_EQ(row.Name, "斬撃\"波\"\n");
    // RealCoolDown is not in the text, so ParseRows must itself compute the derived values: 8000
    // gives 8.0.
    EXPECT_FLOAT_EQ(row.RealCoolDown, 8.0f);
    EXPECT_EQ(row.Attribute, AttributeType::Wood);
    EXPECT_TRUE(row.Invulnerability);
    // The document reader gives the same record.
    ActiveSkill table;
    ASSERT_TRUE(table.Import(boost::json::parse(text)));
    EXPECT_EQ(App::JsonUtils::Serialize(*table.GetList().front()), App::JsonUtils::Serialize(row));
}

// Damaged cache text never crashes the reader: every truncation and a spread of bit flips of a
// real table either reads (some rows, each a whole record) or is refused.
TEST(MasterCacheReader, TruncatedAndBitFlippedFilesAreRefusedOrReadCleanly) {
    LogCapture log;
    const std::string text = gamedata_test::ReadText(gamedata_test::SampleFolder() / "Weapons.json");
    std::string compact = boost::json::serialize(boost::json::parse(text));
    size_t refused = 0;
    // Takes every seventh length, starting with the empty text at 0, and always stops short of the
    // full text.
    for (size_t cut = 0; cut < compact.size(); cut += 7) {
        auto rows = Weapon::ParseRows(std::string_view(compact).substr(0, cut), "truncated");
        refused += rows ? 0 : 1;
    }
    // The number of cuts is the size divided by 7, rounded up. A size of 15 gives cuts at 0, 7 and
    // 14, and (15 + 6) / 7 is 3.
    EXPECT_EQ(refused, (compact.size() + 6) / 7) << "a cut array is never a valid array";
    // A fixed seed makes std::mt19937 give the same sequence on each run, so a failing flip can be
    // repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
        std::string flipped = compact;
        const size_t at = random() % flipped.size();
        // The exclusive or with a single set bit changes exactly one bit of the chosen byte.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        auto rows = Weapon::ParseRows(flipped, "flipped");
        // A flip can leave valid JSON, for instance when the digit 0 becomes 1, so both outcomes
        // are allowed. Rows may then be dropped, but there can be no more than the 24 of the
        // sample and none may be null.
        if (rows) {
            EXPECT_LE(rows->size(), 24u);
            for (const auto& row : *rows) EXPECT_TRUE(row);
        }
    }
}
