/*
 * Exercises resource loading by path, object layouts, CSV cell parsing, keyed registries and the
 * implementation registry, mostly through return values and captured log lines. The resource and
 * layout tests share a fixture that points the process-wide resource root at a temporary folder
 * and fills the template registry, then puts the root back and clears the templates. Test data
 * goes from a written file or an in-memory record through the loader into child objects of a host.
 * Failures are expected to come back as null, zero or an empty result along with a log entry, so a
 * LogCapture has to be alive before the call it observes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "foundation/scene/AbstractMarker.h"
#include "foundation/json_and_resources/AbstractResources.h"
#include "foundation/json_and_resources/AssemblyUtility.h"
#include "foundation/json_and_resources/CsvResources.h"
#include "foundation/json_and_resources/ObjectLayout.h"
#include "foundation/json_and_resources/ResourceUtil.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Carries no data: it only tells the crate from the torch, so that a typed instantiate can succeed
// for one and fail for the other.
class Marker : public engine::Component {};

// A resource root of its own with a template registry to match.
class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the folder name, so files written by one test cannot turn up in
        // the listing or lookup of another.
        m_root = std::filesystem::temp_directory_path() /
                 ("fa_resources_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_root / "Layouts");
        std::filesystem::create_directories(m_root / "Decorations");
        // Has to be read before SetRoot replaces it, since TearDown hands this value back to the
        // static resource root.
        m_previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_root);
        engine::Templates::Clear();
        // The object is deliberately built under a name other than the last part of its path. A
        // result called "Crate" therefore proves that the instantiating code renamed it.
        engine::Templates::Register("Templates/Crate", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("built crate", parent);
            go->AddComponent<Marker>();
            return go;
        });
        engine::Templates::Register(
            "Templates/Torch", [](engine::Transform* parent) { return GameObject::Create("built torch", parent); });
    }
    void TearDown() override {
        engine::Templates::Clear();
        engine::Resources::SetRoot(m_previousRoot);
        // The overload taking an error code reports a failed delete through ec instead of throwing
        // out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next line of a test can already load the file. Binary mode keeps line ends as given.
        // The target folder must exist, because a stream does not create it; SetUp makes Layouts
        // and Decorations.
        std::ofstream(m_root / relative, std::ios::binary) << text;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it is alive for
    // the whole life of the objects a test creates.
    engine::Engine m_engine;
    std::filesystem::path m_root, m_previousRoot;
};

} // namespace

TEST_F(ResourceFixture, InstantiateNamesTheCopyAfterTheTemplate) {
    GameObject* crate = ResourceUtil::Instantiate("Templates/Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name(), "Crate");
    EXPECT_TRUE(ResourceUtil::Instantiate<Marker>("Templates/Crate"));

    LogCapture log;
    EXPECT_FALSE(ResourceUtil::Instantiate("Templates/Missing"));
    EXPECT_TRUE(log.Contains("Cannot instantiate resource at path: 'Templates/Missing'."));
    // The torch template does build an object before the missing Marker can be noticed. Comparing
    // the counts shows that this object is gone again when the typed call returns null.
    std::size_t before = m_engine.AllObjects().size();
    EXPECT_FALSE(ResourceUtil::Instantiate<Marker>("Templates/Torch")); // no such component
    EXPECT_EQ(m_engine.AllObjects().size(), before);
    EXPECT_FALSE(ResourceUtil::InstantiateSceneObject("Templates/Missing", {}, {}));
    EXPECT_TRUE(log.Contains("Cannot instantiate SceneObject at path: 'Templates/Missing'."));

    // The position is checked as a world position. With no parent given, it equals the vector
    // passed in.
    GameObject* placed =
        ResourceUtil::InstantiateSceneObject("Templates/Torch", Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->name(), "Torch");
    EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ResourceFixture, LoadSafeFindsTextsAndRefusesDataAssets) {
    Write("Layouts/Room1.json", "{}");
    // The extension decides the kind: .json is found as Text and .asset as Data. Paths are asked
    // for without it.
    Write("Layouts/Table.asset", "data");
    auto text = ResourceUtil::LoadSafe("Layouts/Room1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, ResourceUtil::AssetKind::Text);
    EXPECT_EQ(text->name, "Room1");
    EXPECT_EQ(text->text, "{}");
    EXPECT_TRUE(ResourceUtil::Exists("Layouts/Room1"));
    EXPECT_TRUE(ResourceUtil::Exists("Layouts/Table", ResourceUtil::AssetKind::Data));
    // The path exists, but as a text, so asking for another kind must fail.
    EXPECT_FALSE(ResourceUtil::Exists("Layouts/Room1", ResourceUtil::AssetKind::Template));
    EXPECT_TRUE(ResourceUtil::Exists("Templates/Crate", ResourceUtil::AssetKind::Template));

    {
        LogCapture log;
        EXPECT_FALSE(ResourceUtil::LoadSafe("Layouts/Table"));
        EXPECT_TRUE(log.Contains("data asset"));
        EXPECT_TRUE(log.Contains("Layouts/Table"));
        // The same path that LoadSafe has just refused loads here: the refusal is about the kind
        // of asset, not about a file that cannot be found.
        EXPECT_TRUE(ResourceUtil::LoadUnsafe("Layouts/Table"));
    }
    {
        LogCapture log;
        EXPECT_FALSE(ResourceUtil::LoadSafe("Layouts/None"));
        // Passing true lowers the report from error to warning, but the result is still null.
        EXPECT_FALSE(ResourceUtil::LoadSafe("Layouts/None", true));
        EXPECT_FALSE(ResourceUtil::LoadSafe("Templates/Crate", ResourceUtil::AssetKind::Text));
        // One line per failed call. This is an ASSERT because the indexing below would run past
        // the end of a shorter list.
        ASSERT_EQ(log.Lines().size(), 3u);
        EXPECT_EQ(log.Lines()[0].text, "Cannot load resource at path: 'Layouts/None'.");
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
    }
    {
        LogCapture log;
        EXPECT_FALSE(ResourceUtil::LoadUnsafe("Layouts/None"));
        // A path that climbs above the root gives null as quietly as a missing one; the unsafe
        // variant leaves reporting to its caller.
        EXPECT_FALSE(ResourceUtil::LoadUnsafe("../outside"));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(ResourceFixture, LoadResourcesAtPathListsTheFolderInOrder) {
    // Written in the order b, a, c, so the expected a, b, c cannot come from creation order.
    Write("Decorations/b_pillar.txt", "b");
    Write("Decorations/a_rock.json", "a");
    Write("Decorations/c_table.asset", "c");
    auto all = ResourceUtil::LoadResourcesAtPath("Decorations");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].path, "Decorations/a_rock");
    EXPECT_EQ(all[1].name, "b_pillar");
    EXPECT_EQ(all[2].kind, ResourceUtil::AssetKind::Data);
    // The kind filter keeps the .json and the .txt file and drops the .asset, which leaves 2 of 3.
    EXPECT_EQ(ResourceUtil::LoadResourcesAtPath("Decorations", ResourceUtil::AssetKind::Text).size(), 2u);
    EXPECT_TRUE(ResourceUtil::LoadResourcesAtPath("Nothing").empty());
}

TEST_F(ResourceFixture, ObjectLayoutPlacesObjectsAndReplacesEveryChild) {
    GameObject* host = GameObject::Create("Room");
    auto* layout = host->AddComponent<App::ObjectLayout>();
    // Checked with no engine step in between: Tm is already set when AddComponent returns.
    EXPECT_EQ(layout->Tm, host->transform());
    // Stands for content already under the host. It must be gone after load, or the count below
    // would be 3 instead of 2.
    GameObject::Create("authored child", host->transform());

    App::ObjectLayout::Layout record;
    record.Id = "L1";
    record.Objects.push_back({"Templates/Crate", Vector3(1, 0, 2), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2)});
    // The unknown template sits in the middle on purpose. It is logged and skipped without leaving
    // a gap, so the torch, third in the record, becomes child 1.
    record.Objects.push_back({"Templates/Missing", {}, {}, Vector3::One()});
    record.Objects.push_back({"Templates/Torch", Vector3(0, 1, 0), {}, Vector3::One()});
    LogCapture log;
    layout->load(&record);
    ASSERT_EQ(host->transform()->childCount(), 2);
    engine::Transform* crate = host->transform()->GetChild(0);
    EXPECT_EQ(crate->gameObject()->name(), "Crate");
    EXPECT_EQ(crate->localPosition(), Vector3(1, 0, 2));
    EXPECT_EQ(crate->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(host->transform()->GetChild(1)->gameObject()->name(), "Torch");
    EXPECT_TRUE(log.Contains("Cannot instantiate resource at path: 'Templates/Missing'."));
    ASSERT_TRUE(layout->CurrentLayout());
    EXPECT_EQ(layout->CurrentLayout()->Id, "L1");

    layout->clear();
    // The children leave the host at once, without waiting for the end of a frame.
    EXPECT_EQ(host->transform()->childCount(), 0);
    EXPECT_FALSE(layout->CurrentLayout());
}

TEST_F(ResourceFixture, ObjectLayoutWithOnlyMissingTemplatesLeavesNoChildren) {
    GameObject* host = GameObject::Create("Room");
    auto* layout = host->AddComponent<App::ObjectLayout>();
    GameObject::Create("old", host->transform());
    App::ObjectLayout::Layout record;
    // Neither template is registered. The old child is still removed, and each of the two entries
    // logs its own error.
    record.Objects = {{"Templates/A", {}, {}, {}}, {"Templates/B", {}, {}, {}}};
    LogCapture log;
    layout->load(&record);
    EXPECT_EQ(host->transform()->childCount(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(ResourceFixture, ObjectLayoutReadsItsLayoutById) {
    Write("Layouts/Room7.json",
          R"({"Id":"Room7","Objects":[{"TemplateId":"Templates/Torch","Position":{"x":1,"y":2,"z":3},)"
          R"("Rotation":{"x":0,"y":0,"z":0,"w":1},"Scale":{"x":1,"y":1,"z":1}}]})");
    // Cut off in the middle of an object, so the file is found but cannot be parsed.
    Write("Layouts/Broken.json", R"({"Id":"Broken","Objects":[{"TemplateId":)");
    GameObject* host = GameObject::Create("Room");
    auto* layout = host->AddComponent<App::ObjectLayout>();
    layout->ResourcePath = "Layouts";
    layout->Id = "Room7";
    // Without an argument the record is looked up under ResourcePath, a slash and Id, here
    // Layouts/Room7.
    layout->load();
    ASSERT_EQ(host->transform()->childCount(), 1);
    EXPECT_EQ(host->transform()->GetChild(0)->localPosition(), Vector3(1, 2, 3));

    LogCapture log;
    // A failed lookup does not keep the earlier room: the torch placed above is removed and the
    // current layout is reset.
    layout->Id = "Absent";
    layout->load();
    EXPECT_EQ(host->transform()->childCount(), 0);
    EXPECT_FALSE(layout->CurrentLayout());
    EXPECT_TRUE(log.Contains("Object layout not found: Layouts/Absent"));

    layout->Id = "Broken";
    // The parse failure must stay inside load, since an exception leaving it would fail the test.
    layout->load();
    EXPECT_EQ(host->transform()->childCount(), 0);
    EXPECT_FALSE(layout->CurrentLayout());
}

TEST(ObjectLayoutRecord, JsonFormUsesTheFieldNames) {
    App::ObjectLayout::Layout record{"X", {{"T", Vector3(1, 2, 3), Quaternion(0, 0, 0, 1), Vector3(1, 1, 1)}}};
    // The text is compared exactly, so it pins the key order, the absence of spaces and whole
    // floats written as 1 rather than 1.0.
    EXPECT_EQ(App::JsonUtils::Serialize(record),
              R"({"Id":"X","Objects":[{"TemplateId":"T","Position":{"x":1,"y":2,"z":3},)"
              R"("Rotation":{"x":0,"y":0,"z":0,"w":1},"Scale":{"x":1,"y":1,"z":1}}]})");
}

namespace {

enum class Attribute { None = 0, Fire = 1, Water = 2 };
// Makes the enumerator names available for lookup by text. Boost.Describe needs the macro in the
// same namespace as the type.
BOOST_DESCRIBE_ENUM(Attribute, None, Fire, Water)

struct Cell {
    std::string Name;
    std::vector<std::string> Tags;
};
// Describes the two members by name; the keys Name and Tags in the parseClass test match them.
BOOST_DESCRIBE_STRUCT(Cell, (), (Name, Tags))

// Opens the protected parsers to the tests.
class Table : public App::CsvResources<std::string, std::shared_ptr<int>> {
public:
    using CsvResources::parseBool;
    using CsvResources::parseClass;
    using CsvResources::parseDouble;
    using CsvResources::parseEnumList;
    using CsvResources::parseEnumType;
    using CsvResources::parseFloat;
    using CsvResources::parseInt;
    using CsvResources::parseLong;
    using CsvResources::parseOrderedEnumStringDict;
    using CsvResources::parseStringFloatPair;
    using CsvResources::parseStringIntDict;
    using CsvResources::parseStringIntList;
    using CsvResources::parseStringIntPair;
    using CsvResources::parseStringList;
};

} // namespace

TEST(Registries, OneRegistrationPerKey) {
    App::AbstractResources<std::string, std::shared_ptr<int>> r;
    EXPECT_EQ(r.getNumResources(), 0);
    EXPECT_TRUE(r.addResource("a", std::make_shared<int>(1)));
    LogCapture log;
    // The second registration is refused and logged, and the first value, 1, stays in place.
    EXPECT_FALSE(r.addResource("a", std::make_shared<int>(2)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(*r.getResource("a"), 1);
    EXPECT_EQ(r.getResource("b"), nullptr);
    EXPECT_TRUE(r.containsResource("a"));
    EXPECT_EQ(r.getNumResources(), 1);
    Table t;
    // A null value still counts as registered. getResource also gives null for an absent key, so
    // containsResource is the call that tells the two apart.
    t.addResource("x", nullptr);
    EXPECT_TRUE(t.containsResource("x"));
}

TEST(CsvResources, CellParsers) {
    EXPECT_EQ(Table::parseInt(""), 0);
    EXPECT_EQ(Table::parseInt("-12"), -12);
    // Too large for 32 bits, so the value survives only if the parser works in 64 bits.
    EXPECT_EQ(Table::parseLong("9000000000"), 9000000000LL);
    EXPECT_DOUBLE_EQ(Table::parseDouble("2.5"), 2.5);
    EXPECT_FLOAT_EQ(Table::parseFloat("-0.25"), -0.25f);
    EXPECT_TRUE(Table::parseBool("TRUE"));
    EXPECT_FALSE(Table::parseBool("false"));
    EXPECT_EQ(Table::parseInt(" 42 "), 42);
    EXPECT_TRUE(Table::parseBool(" True"));
    // Only the value side is trimmed: "key = 7" splits at the equals sign into "key " with its
    // space and 7.
    EXPECT_EQ(Table::parseStringIntPair("key = 7"), (std::pair<std::string, int>{"key ", 7}));
    {
        LogCapture log;
        // Trailing characters spoil the whole cell, so "12x" gives 0 and not 12. 3000000000
        // exceeds the int maximum of 2147483647, and "yes" is no accepted bool. Each of these
        // three logs an error.
        EXPECT_EQ(Table::parseInt("12x"), 0);
        EXPECT_EQ(Table::parseInt("3000000000"), 0);
        EXPECT_FALSE(Table::parseBool("yes"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    }
    EXPECT_EQ(Table::parseStringList(" x ; y "), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(Table::parseStringList("").empty());
    // The default of 5 applies only where there is no equals sign, as for b. In "c=x" a value is
    // present but unreadable, so it becomes 0.
    EXPECT_EQ(Table::parseStringIntList("a=1; b ;c=x", 5),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 5}, {"c", 0}}));
    {
        LogCapture log;
        // For the repeated key the first value wins: a stays 1, the 3 is dropped with one error,
        // and the key order is unchanged.
        auto dict = Table::parseStringIntDict("a=1;b=2;a=3", 0);
        EXPECT_EQ(dict.Keys, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(dict.get("a"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    EXPECT_EQ(Table::parseStringIntPair("key =7"), (std::pair<std::string, int>{"key ", 7}));
    EXPECT_EQ(Table::parseStringIntPair("key"), (std::pair<std::string, int>{"key", 0}));
    EXPECT_EQ(Table::parseStringIntPair(""), (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(Table::parseStringFloatPair("k=1.5"), (std::pair<std::string, float>{"k", 1.5f}));
    EXPECT_EQ(Table::parseEnumType<Attribute>("Water"), Attribute::Water);
    // An enum cell may hold the name or the number, so "1" is Fire; an empty cell gives the
    // enumerator with value 0.
    EXPECT_EQ(Table::parseEnumType<Attribute>("1"), Attribute::Fire);
    EXPECT_EQ(Table::parseEnumType<Attribute>(""), Attribute::None);
    EXPECT_EQ(Table::parseEnumList<Attribute>("Fire; 2"), (std::vector<Attribute>{Attribute::Fire, Attribute::Water}));
    // Keys keep the order of the cell, not that of the enum, so Water (2) comes before Fire (1).
    // An entry without an equals sign gets an empty string.
    auto ordered = Table::parseOrderedEnumStringDict<Attribute>("Water=w; Fire");
    EXPECT_EQ(ordered.Keys, (std::vector<Attribute>{Attribute::Water, Attribute::Fire}));
    EXPECT_EQ(ordered.get(Attribute::Fire), "");
    EXPECT_EQ(ordered.get(Attribute::Water), "w");
}

TEST(CsvResources, ParseClassReadsKeyValuePairs) {
    LogCapture log;
    // Four entries, four cases: quotes stay part of the value, "broken" has no equals sign and is
    // logged, a list is bracketed and split at plus signs, and a key matching no member does not
    // stop the rest.
    auto cell = Table::parseClass<Cell>("Name=Sword \"A\";broken;Tags=[x+y+z];Unknown=1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Name, "Sword \"A\"");
    EXPECT_EQ(cell->Tags, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(log.Contains("Invalid key-value pair"));
    // An empty cell means no object at all, not one with default fields.
    EXPECT_FALSE(Table::parseClass<Cell>(""));
}

namespace {
class IScene {
public:
    virtual ~IScene() = default;
    virtual int Number() const = 0;
};
class IOther {
public:
    virtual ~IOther() = default;
};
class TitleScene : public IScene {
public:
    int Number() const override { return 0; }
};
// Implements both interfaces, so a single class has to show up under two lookups.
class HomeScene : public IScene, public IOther {
public:
    int Number() const override { return 1; }
};
} // namespace

TEST(AssemblyUtility, ListsTheRegisteredImplementations) {
    // The registry is static and outlives a test, so it is emptied first to make the counts below
    // exact, and again at the end.
    AssemblyUtility::Clear();
    AssemblyUtility::Register<TitleScene, IScene>("TitleScene");
    AssemblyUtility::Register<HomeScene, IScene, IOther>("HomeScene");
    AssemblyUtility::Register<HomeScene, IScene>("HomeScene"); // once per class
    auto scenes = AssemblyUtility::GetInterfaces<IScene>();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].name, "TitleScene");
    // Results follow the order of registration, and create builds an instance seen through the
    // interface: Number gives 1 for HomeScene.
    EXPECT_EQ(scenes[1].create()->Number(), 1);
    EXPECT_EQ(AssemblyUtility::GetInterfaces<IOther>().size(), 1u);
    AssemblyUtility::Clear();
    EXPECT_TRUE(AssemblyUtility::GetInterfaces<IScene>().empty());
}

TEST(AbstractMarker, Defaults) {
    // No fixture supplies an engine here, so one is made before the first object is created.
    engine::Engine engine;
    auto* marker = GameObject::Create("m")->AddComponent<App::AbstractMarker>();
    EXPECT_EQ(marker->shape, App::AbstractMarker::Shape::CUBE);
    EXPECT_EQ(marker->color, engine::Color(1, 1, 1, 0.7f));
    EXPECT_FALSE(marker->wire);
    EXPECT_FALSE(marker->customSize);
    EXPECT_EQ(marker->customSphereRadius, 0);
}
