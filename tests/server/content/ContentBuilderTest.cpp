/*
 * Builds content into temporary folders and reads it back through the client's own list, manifest
 * and bundle classes, so that writer and readers are held to one format. Sources come from memory,
 * from the project's content folder or from an art folder with sprite atlases. Stored bundles are
 * unscrambled here with the same key that the build was given. Sources that cannot be packed must
 * fail and leave an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"
#include "app/storage/Encrypt.h"
#include "content/ContentBuilder.h"
#include "platform/Files.h"
#include "server/content/AssetBundle.h"
#include "server/content/AssetBundleList.h"
#include "server/content/AssetBundleManifest.h"
#include "server/content/CRC32.h"
#include "server/content/TextAsset.h"

using content::BundleSource;
using content::ContentBuilder;

namespace {

// 64 characters long: the tests pass the first 32 and the last 32 as separate arguments when they
// unscramble, so a replacement must keep that length.
const std::string kKey = "0123456789abcdefghijklmnopqrstuvABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Covers a top-level name, a name with a folder, and the one bundle, "scenes", that is stored
// unscrambled.
std::vector<BundleSource> Sources() {
    return {{"scenes", {{"SceneList.json", Bytes("[1]")}}},
            {"samples/greeting", {{"Greeting.txt", Bytes("hello")}}},
            {"sprites/02_assetbundle_icons", {{"Icons.json", Bytes("{}")}}}};
}

// A file that cannot be read becomes an empty vector, so callers need not unwrap an optional.
std::vector<uint8_t> Read(const std::filesystem::path& p) {
    return platform::Files::ReadAll(p).value_or(std::vector<uint8_t>{});
}

} // namespace

TEST(ContentBuilder, BuildsListManifestAndScrambledBundlesReproducibly) {
    TempDir a, b;
    std::string error;
    ASSERT_TRUE(ContentBuilder::Build(Sources(), a.Path(), 7, kKey, &error)) << error;
    // The same input goes into a second folder. The byte comparison below would fail if a build
    // time or the output path got into a file.
    ASSERT_TRUE(ContentBuilder::Build(Sources(), b.Path(), 7, kKey, &error)) << error;
    // The version is padded to six digits: 7 becomes "000007".
    const auto folder = a / "000007" / "EncryptedAndroid";
    for (const char* file :
         {"Android", "assetbundles.csv", "scenes", "samples/greeting", "sprites/02_assetbundle_icons"})
        EXPECT_EQ(Read(folder / file), Read(b / "000007" / "EncryptedAndroid" / file)) << file;

    auto list = App::AssetBundleList::Parse(
        App::AssetBundleList::Clean(*platform::Files::ReadText(folder / "assetbundles.csv")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    // The manifest bundle opens straight from its file, with no unscrambling step.
    auto manifestBundle = App::AssetBundle::LoadFromFile(folder / "Android", "Android");
    ASSERT_TRUE(manifestBundle);
    auto manifest = manifestBundle->LoadAsset<App::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    for (const auto& entry : list->Entries()) {
        auto stored = Read(folder / entry.Name);
        EXPECT_EQ(entry.Crc, Vorlan::CRC32::Compute(stored)) << entry.Name;
        // Sizes are floats in the list; whole numbers up to 16777216 fit a float exactly, so
        // equality is a fair test for these small bundles.
        EXPECT_EQ(entry.Size, static_cast<float>(stored.size())) << entry.Name;
        EXPECT_NE(manifest->GetAssetBundleHash(entry.Name), App::AssetBundleManifest::UNKNOWN_HASH);
        // "scenes" opens as stored; every other bundle only once unscrambled.
        const bool plain = entry.Name == "scenes";
        EXPECT_EQ(App::AssetBundle::LoadFromMemory(stored, entry.Name) != nullptr, plain) << entry.Name;
        // The same operation scrambles and unscrambles. Applied to "scenes", it turns a readable
        // archive into an unreadable one, hence the reversed expectation on the next line.
        Qv::Encrypt::ObfuscationData(stored, std::string_view(kKey).substr(0, 32), std::string_view(kKey).substr(32));
        EXPECT_EQ(App::AssetBundle::LoadFromMemory(stored, entry.Name) != nullptr, !plain) << entry.Name;
    }
}

TEST(ContentBuilder, RefusesSourcesTheClientCouldNotStore) {
    // In order: a name leaving the folder, the manifest's own file name, a comma, which separates
    // fields in the list, a bundle given twice, assets whose stems differ only in case, three
    // files with one stem, and an asset given twice. The sixth case needs its third file, because
    // a .json and .png pair is a valid atlas.
    const std::vector<std::vector<BundleSource>> cases = {
        {{"../x", {{"a.txt", Bytes("1")}}}},
        {{"Android", {{"a.txt", Bytes("1")}}}},
        {{"a,b", {{"a.txt", Bytes("1")}}}},
        {{"a", {{"a.txt", Bytes("1")}}}, {"a", {{"b.txt", Bytes("1")}}}},
        {{"a", {{"x.txt", Bytes("1")}, {"X.json", Bytes("2")}}}},
        {{"a", {{"x.json", Bytes("1")}, {"x.png", Bytes("2")}, {"x.txt", Bytes("3")}}}},
        {{"a", {{"x.json", Bytes("1")}, {"x.json", Bytes("2")}}}},
    };
    for (const auto& sources : cases) {
        TempDir out;
        std::string error;
        EXPECT_FALSE(ContentBuilder::Build(sources, out.Path(), 1, kKey, &error)) << sources[0].name;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ContentBuilder, ReadsTheProjectsContentSources) {
    std::string error;
    auto sources = ContentBuilder::ReadSources(std::string(SOURCE_DIR) + "/data/content", &error);
    ASSERT_TRUE(sources) << error;
    std::vector<std::string> names;
    for (const auto& s : *sources) names.push_back(s.name);
    // The names come in sorted order, not in that of the update. A bundle added to or removed from
    // data/content has to be changed here as well.
    EXPECT_EQ(names, (std::vector<std::string>{"samples/greeting", "scenes", "sprites/02_assetbundle_icons"}));
    TempDir out;
    EXPECT_TRUE(ContentBuilder::Build(*sources, out.Path(), 1, kKey, &error)) << error;
}

// A sprite atlas is one asset of two files; the bundle returns its sprites.
TEST(ContentBuilder, PacksSpriteAtlasesFromAnArtFolder) {
    TempDir art, out;
    const auto folder = art.Path() / "sprites/02_assetbundle/01_icon_weapon";
    ASSERT_TRUE(platform::Files::CreateDirectories(folder));
    // The atlas measures 64 by 32 and its one sprite is the right half. At full height its Y is 0
    // whether rows count from the top or the bottom, so the rectangle check below does not depend
    // on that.
    const std::string index =
        R"({"Atlas":"1","Texture":"1.png","Width":64,"Height":32,"Sprites":[{"Name":"icon_weapon_7","X":32,"Y":0,"W":32,"H":32}]})";
    ASSERT_TRUE(platform::Files::WriteAtomic(folder / "1.json", std::string_view(index)));
    // Three letters instead of image data: neither packing nor listing the sprites may depend on
    // decoding the picture.
    ASSERT_TRUE(platform::Files::WriteAtomic(folder / "1.png", std::string_view("png")));
    std::string error;
    auto bundles = ContentBuilder::ReadAtlasSources(art.Path(), &error);
    ASSERT_TRUE(bundles) << error;
    ASSERT_EQ(bundles->size(), 1u);
    // The bundle is named by the folder path below the art root plus the stem shared by the index
    // and the picture.
    EXPECT_EQ((*bundles)[0].name, "sprites/02_assetbundle/01_icon_weapon/1");
    ASSERT_TRUE(ContentBuilder::Build(*bundles, out.Path(), 3, kKey, &error)) << error;

    auto stored = Read(ContentBuilder::VersionFolder(out.Path(), 3) / "sprites/02_assetbundle/01_icon_weapon/1");
    Qv::Encrypt::ObfuscationData(stored, std::string_view(kKey).substr(0, 32), std::string_view(kKey).substr(32));
    // The buffer is moved into the bundle and must not be used after this line.
    auto bundle = App::AssetBundle::LoadFromMemory(std::move(stored), "icons");
    ASSERT_TRUE(bundle);
    auto sprites = bundle->LoadAssetWithSubAssets<engine::Sprite>("1");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->name, "icon_weapon_7");
    EXPECT_EQ(sprites[0]->rect, engine::Rect(32, 0, 32, 32));
    EXPECT_TRUE(bundle->LoadAssetWithSubAssets<engine::Sprite>("missing").empty());

    // An index without its picture is refused.
    ASSERT_TRUE(platform::Files::Remove(folder / "1.png"));
    EXPECT_FALSE(ContentBuilder::ReadAtlasSources(art.Path(), &error));
    EXPECT_NE(error.find("no picture"), std::string::npos) << error;
}
