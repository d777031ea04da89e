/*
 * Follows a lookup from an asset path to a stored bundle file, through opening it, to the asset
 * taken from it, using a temporary storage folder and a live engine. The fixture points the
 * storage path at that folder and adds a manager to a game object; tests then store bundles in
 * their on-disk form and ask the manager for them. Open bundles are cached for the whole class, so
 * the cache is emptied before and after each test, or one test's bundles would answer the next
 * one's lookups.
 */
#include <gtest/gtest.h>

#include "app/config/BuildSettings.h"
#include "content/ContentBuilder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"
#include "server/content/AssetManager.h"
#include "server/content/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class AssetLookup : public ::testing::Test {
protected:
    // Declared before the engine: members are destroyed in reverse order, so the folder outlives
    // the engine and its objects.
    TempDir data;
    engine::Engine engine;
    App::AssetManager* manager = nullptr;

    void SetUp() override {
        // File names are resolved against this path, so it has to be set before a bundle is stored
        // or looked up.
        platform::StoragePaths::SetPersistentDataPath(data.Path());
        App::AssetManager::UnloadAllCachedBundles();
        manager = engine::GameObject::Create("AssetManager")->AddComponent<App::AssetManager>();
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the bundles are closed
        // while their folder still exists.
        App::AssetManager::UnloadAllCachedBundles();
        platform::StoragePaths::SetPersistentDataPath({});
    }

    // Stores a bundle the way the update does: scrambled unless it is "scenes".
    void Store(const std::string& name, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& assets) {
        std::string error;
        auto archive = content::ContentBuilder::MakeArchive(assets, &error);
        // A fatal assertion leaves only this helper. The calling test goes on and then fails at
        // its own lookup.
        ASSERT_TRUE(archive) << error;
        const auto stored =
            content::ContentBuilder::StoredBytes(name, std::move(*archive), App::BuildSettings::BundleScrambleKey());
        // A slash in the name does not make a subfolder: "texts/a" is stored as the single file
        // "texts___a".
        ASSERT_TRUE(
            platform::Files::WriteAtomic(data / App::BundleFiles::FileNameOf(name), std::span<const uint8_t>(stored)));
    }
};

} // namespace

TEST_F(AssetLookup, APathOpensTheBundleOfTheWholeLowerCasePathAndLoadsItsLastPart) {
    // The bundle is stored in lower case and requested in mixed case. The whole path, lower-cased,
    // names the bundle, and "Layout900_1" alone names the asset inside it.
    Store("roomlayouts/layout900_1", {{"Layout900_1.json", Bytes("{\"room\":1}")}});
    auto text = manager->GetTextAsset("RoomLayouts/Layout900_1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "{\"room\":1}");
    EXPECT_EQ(manager->GetLoadedAssetBundleNameList(), (std::vector<std::string>{"roomlayouts/layout900_1"}));
}

TEST_F(AssetLookup, AMissingBundleIsNoneCachesNothingAndOpensOnceItsFileExists) {
    EXPECT_TRUE(manager->GetLoadedAssetBundleNameList().empty());
    LogCapture log;
    EXPECT_FALSE(manager->GetTextAsset("Later/Thing"));
    EXPECT_TRUE(manager->GetLoadedAssetBundleNameList().empty());
    // Storing the file only after a failed lookup shows that the failure was not remembered: the
    // same path must now succeed.
    Store("later/thing", {{"thing.txt", Bytes("now")}});
    ASSERT_TRUE(manager->GetTextAsset("Later/Thing"));
    EXPECT_EQ(manager->GetTextAsset("later/thing")->text(), "now");
}

// A bundle is read, unscrambled and opened once per app run; later lookups use the open one.
TEST_F(AssetLookup, ABundleIsOpenedOnceAndKept) {
    Store("texts/a", {{"a.txt", Bytes("first")}, {"b.txt", Bytes("second")}});
    EXPECT_EQ(manager->GetAssetFromBundle<App::TextAsset>("texts/a", false)->text(), "first");
    // With its file gone, the bundle can answer the next lookup only from the cache.
    ASSERT_TRUE(platform::Files::Remove(data / "texts___a"));
    EXPECT_EQ(manager->GetTextAsset("Texts/A")->text(), "first");
    // The bundle holds two texts but one comes back, so a caller must not expect each asset of the
    // bundle from this call.
    EXPECT_EQ(manager->GetAssetAllFromBundleAndPackingFile<App::TextAsset>("texts/a", true).size(), 1u);
    // The cache is the class's: a second asset service sees the same open bundles.
    auto* second = engine::GameObject::Create("Second")->AddComponent<App::AssetManager>();
    EXPECT_EQ(second->GetLoadedAssetBundleNameList(), (std::vector<std::string>{"texts/a"}));
}

TEST_F(AssetLookup, ADamagedBundleFileIsNoneWithALogLineAndIsNotKept) {
    Store("bad", {{"bad.txt", Bytes(std::string(3000, 'q'))}});
    auto bytes = *platform::Files::ReadAll(data / "bad");
    // Keeps the first half of the stored bytes, as after a write that broke off.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(platform::Files::WriteAtomic(data / "bad", std::span<const uint8_t>(bytes)));
    LogCapture log;
    EXPECT_FALSE(manager->GetTextAsset("bad"));
    EXPECT_TRUE(log.Contains("AssetBundle [bad]"));
    // A bundle that failed to open must leave no cache entry, or a repaired file could not be
    // opened later.
    EXPECT_TRUE(manager->GetLoadedAssetBundleNameList().empty());
}

TEST_F(AssetLookup, BuiltInResourcesAndTemplatesNeverOpenABundle) {
    // This bundle is a decoy under the path of a built-in resource. Its text differs on purpose,
    // so the check below can tell which source answered.
    Store("dataassets/projectiles", {{"projectiles.json", Bytes("[\"from a bundle\"]")}});
    auto text = manager->GetTextAsset("DataAssets/Projectiles");
    ASSERT_TRUE(text);
    EXPECT_NE(text->text(), "[\"from a bundle\"]");
    engine::Templates::Register("Templates/Test/Box",
                                [](engine::Transform* parent) { return engine::GameObject::Create("Box", parent); });
    auto tmpl = manager->GetTemplate("Templates/Test/Box");
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->Instantiate()->name(), "Box");
    EXPECT_TRUE(manager->GetLoadedAssetBundleNameList().empty());

    LogCapture log;
    // No template is registered under this path. The lookup gives none although a bundle of that
    // name is stored, and the log shows the requested name beside the resolved one.
    Store("templates/test/other", {{"other.txt", Bytes("x")}});
    EXPECT_FALSE(manager->GetTemplate("templates/test/other", "other"));
    EXPECT_TRUE(log.Contains("RequestBundleName : templates/test/other -> templates/test/other"));
    // Registrations are made through the class, not an object, so they are removed here to keep
    // them from later tests.
    engine::Templates::Clear();
}

TEST_F(AssetLookup, UnscramblingTwiceGivesBackTheStoredBytesAndScenesOpenUnscrambled) {
    std::vector<uint8_t> bytes(1000);
    // The cast wraps at 256, so the buffer repeats the ramp 0 to 255: byte 256 is 0 again.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    auto copy = bytes;
    // The operation is its own inverse. The inequality after the first call rules out one that
    // does nothing, which would also pass the round trip.
    App::AssetManager::Unscramble(copy);
    EXPECT_NE(copy, bytes);
    App::AssetManager::Unscramble(copy);
    EXPECT_EQ(copy, bytes);

    // Opening the scenes bundle without a file is no error; the scene asset just stays null and
    // may be opened later.
    EXPECT_FALSE(manager->SceneAsset());
    manager->OpenScenesBundle();
    EXPECT_FALSE(manager->SceneAsset());
    Store("scenes", {{"SceneList.json", Bytes("[]")}});
    // "scenes" is stored unscrambled, so this would fail if the manager unscrambled it like the
    // other bundles.
    manager->OpenScenesBundle();
    ASSERT_TRUE(manager->SceneAsset());
    EXPECT_TRUE(manager->SceneAsset()->Contains("SceneList"));
}
