/*
 * Checks how a sprite request is answered: from the cache, from an atlas in the art folder, or by
 * downloading the atlas's bundle from a local content server. The fixture points the art root at a
 * scratch folder and starts without an asset manager, so a download is possible only after a test
 * has run an update and registered the manager. Requests record their callbacks in order, and the
 * tests compare these with the state of the image and its spinner.
 */
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/media/MediaAssets.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/scene/LoadingIconCreator.h"
#include "server/content/ContentTestSupport.h"
#include "support/LogCapture.h"
#include "ui/sprites/SpriteAssetBundleDownloader.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

using namespace AppPlayerView;
using content_test::Bytes;
using Fault = content::ContentServer::Fault;

namespace {

// A bundle is named like the path of its atlas, so these strings serve for publishing, for faults
// and for counting requests.
constexpr const char* kShopBundle = "sprites/02_assetbundle/06_icon_shop/icon_shop";
constexpr const char* kBannerBundle = "sprites/02_assetbundle/05_banner_shop/banner_shop";

// Lays the sprites out in a row of 64 by 32 cells, so sprite i starts at x = 64 * i: two sprites
// make a 128 by 32 texture and the second has the rect (64, 0, 64, 32). The picture is only a few
// placeholder bytes, as the tests check names and rects from the index.
content::BundleSource AtlasBundle(const std::string& bundle, std::vector<std::string> sprites) {
    // The part after the last slash names the atlas and both files. Without a slash, rfind gives
    // npos, npos + 1 wraps to 0, and the whole name is used.
    const std::string name = bundle.substr(bundle.rfind('/') + 1);
    engine::SpriteAtlas atlas(name);
    atlas.SetTexture(name + ".png", 64 * static_cast<int>(sprites.size()), 32);
    for (size_t i = 0; i < sprites.size(); ++i) atlas.Add(sprites[i], engine::Rect(64.0f * i, 0, 64, 32));
    const std::string index = atlas.ToIndexJson();
    return {bundle, {{name + ".json", Bytes(index)}, {name + ".png", Bytes("\x89PNG placeholder")}}};
}

// The sprites against the local content server; built-in atlases come from a scratch art folder.
class SpriteLoading : public content_test::ContentFixture {
protected:
    TempDir art;
    // Read while the fixture is constructed, before SetUp changes the root.
    std::filesystem::path defaultArt = engine::MediaAssets::ArtRoot();
    std::vector<std::shared_ptr<engine::Sprite>> results;
    int callbacks = 0;

    void SetUp() override {
        ContentFixture::SetUp();
        // The cache outlives a test, so sprites of an earlier one would otherwise be served here.
        SpriteLoader::ClearSprite();
        engine::MediaAssets::SetArtRoot(art.Path());
        // Without a manager a request that finds nothing locally has to fail at once; Update()
        // puts one in place.
        App::Binder::SetAssetManager(nullptr);
        // A bare object is enough for the spinner, since the tests only ask whether one is there.
        engine::Templates::Register(LoadingIconCreator::TEMPLATE_PATH, [](engine::Transform* p) {
            auto* go = engine::GameObject::Create("LoadingUI", p);
            go->AddComponent<engine::RectTransform>();
            return go;
        });
        // The one built-in atlas: an index without a picture file, holding a single 96 by 96
        // sprite.
        engine::SpriteAtlas skill("skill");
        skill.Add("icon_skill_3", engine::Rect(0, 0, 96, 96));
        std::filesystem::create_directories(art.Path() / "sprites/01_inapp/05_skill");
        ASSERT_TRUE(platform::Files::WriteAtomic(art.Path() / "sprites/01_inapp/05_skill/skill.json",
                                                 std::string_view(skill.ToIndexJson())));
    }
    void TearDown() override {
        SpriteLoader::ClearSprite();
        engine::MediaAssets::SetArtRoot(defaultArt);
        ContentFixture::TearDown();
    }
    // An update against the published bundles, the manager in the locator.
    void Update(std::vector<content::BundleSource> bundles) {
        bundles.push_back(content_test::Bundle("scenes", "scene list"));
        Publish(bundles);
        // A failed ASSERT leaves only this helper, not the test that called it; the manager is
        // then not registered.
        ASSERT_TRUE(RunUpdate());
        App::Binder::SetAssetManager(manager);
    }
    engine::Image* NewImage(const char* name = "icon") {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    }
    // Null answers are recorded too, so results[i] is the answer to the request that finished as
    // number i, not the one made as number i.
    SpriteEvents::OnFinishLoadSprite Record() {
        return [this](std::shared_ptr<engine::Sprite> s) {
            ++callbacks;
            results.push_back(std::move(s));
        };
    }
    bool WaitForCallbacks(int n) {
        return RunUntil([&] { return callbacks >= n; });
    }
};

// The expected values follow (id - 1) / 120 + 1: 120 gives 1, 121 gives 2 and 241 gives 3. Id 0
// also gives 1, because integer division cuts -1 / 120 to 0.
TEST(SpriteAtlasTable, SuffixesSplitWeaponsAndArmoursByOneHundredTwenty) {
    struct Case {
        int32_t id;
        const char* weapon;
    } weapons[] = {{1, "/1"}, {120, "/1"}, {121, "/2"}, {240, "/2"}, {241, "/3"}, {0, "/1"}};
    for (const auto& c : weapons) EXPECT_EQ(SpriteManager::WeaponAtlasSuffix(c.id), c.weapon) << c.id;
    EXPECT_EQ(SpriteManager::ArmorAtlasSuffix(7, 241), "7/3");
    EXPECT_EQ(SpriteManager::ArmorAtlasSuffix(3, 130), "3/2");
    // The armour path ends in "icon_armor_", so its suffix starts with the type and not with a
    // slash as a weapon's does.
    EXPECT_EQ(*SpriteManager::GetAtlasPath(Atlas::AssetBundleIconArmor) + SpriteManager::ArmorAtlasSuffix(7, 241),
              "sprites/02_assetbundle/02_icon_armor/icon_armor_7/3");
    // These two lines belong together: a new atlas with the value 18 changes both.
    EXPECT_EQ(SpriteManager::GetAtlasPath(static_cast<Atlas>(18)), nullptr);
    EXPECT_EQ(SpriteManager::AtlasPaths().size(), 18u);

    EXPECT_EQ(SpriteLoader::CacheKey("a/b", "c"), "a/b/c");
    // A path that already ends in a slash gets no second one, or the same sprite would have two
    // keys.
    EXPECT_EQ(SpriteLoader::CacheKey("sprites/01_inapp/02_dungeon/dead/", "dead_img_1"),
              "sprites/01_inapp/02_dungeon/dead/dead_img_1");
    EXPECT_NE(SpriteLoader::CacheKey("x/1", "s"), SpriteLoader::CacheKey("x/2", "s"));
}

TEST_F(SpriteLoading, BuiltInAtlasesCompleteInsideTheCallAndFillTheCache) {
    engine::Image* image = NewImage();
    // The last argument asks for native size, hence the 96 by 96 size checked below.
    SpriteManager::GetSpriteAsync(Atlas::InAppSkill, "icon_skill_3", image, {}, Record(), true);
    ASSERT_EQ(callbacks, 1) << "served before the call returns";
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(image->sprite(), results[0]);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(96, 96)) << "native size";
    // The key is the atlas path and the sprite name joined by a slash.
    EXPECT_EQ(SpriteLoader::SpriteDictionary().count("sprites/01_inapp/05_skill/skill/icon_skill_3"), 1u);

    // From then on the cache serves it, even with the file gone.
    std::filesystem::remove_all(art.Path() / "sprites");
    engine::Image* other = NewImage();
    SpriteManager::GetSkillIconSpriteAsync(3, other);
    // The same pointer, not just an equal sprite, shows that nothing was loaded again.
    EXPECT_EQ(other->sprite(), results[0]);
    EXPECT_EQ(LoadingIconCreator::SearchLoadingUI(other), nullptr);
}

TEST_F(SpriteLoading, AMissingAtlasDownloadsItsBundleBehindTheSpinner) {
    Update({AtlasBundle(kShopBundle, {"icon_shop_a", "icon_shop_b"})});
    // The zero makes the count of 1 at the end of the test mean one download on demand.
    EXPECT_EQ(server.CountRequests(kShopBundle), 0u) << "held back from the update";
    engine::Image* image = NewImage();
    SpriteManager::GetSpriteAsync(Atlas::AssetBundleIconShop, "icon_shop_b", image, {}, Record());
    EXPECT_EQ(callbacks, 0);
    // The image is hidden while it waits, so neither an empty nor an old picture shows beside the
    // spinner.
    EXPECT_FALSE(image->enabled());
    ASSERT_NE(LoadingIconCreator::SearchLoadingUI(image), nullptr);

    ASSERT_TRUE(WaitForCallbacks(1));
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->name, "icon_shop_b");
    EXPECT_EQ(results[0]->rect, engine::Rect(64, 0, 64, 32));
    EXPECT_EQ(image->sprite(), results[0]);
    EXPECT_TRUE(image->enabled());
    // The spinner may still exist when the callback runs; one more frame takes it away.
    engine->Step(1.0 / 30);
    EXPECT_EQ(LoadingIconCreator::SearchLoadingUI(image), nullptr) << "the spinner is gone";

    // The whole atlas came in: its other sprite is served at once, from the cache.
    SpriteManager::GetSpriteAsync(Atlas::AssetBundleIconShop, "icon_shop_a", nullptr, {}, Record());
    // The callback came inside the call, and a request without an image is allowed.
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(server.CountRequests(kShopBundle), 1u);
}

TEST_F(SpriteLoading, AFailedOrCutDownloadLeavesTheImageUnderItsSpinnerAndCallsBackWithNull) {
    for (Fault fault : {Fault::Fail, Fault::Truncate}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each round publishes and updates anew, so the second fault meets a fresh download as
        // well.
        PublishNext({AtlasBundle(kShopBundle, {"icon_shop_a"}), content_test::Bundle("scenes", "s")});
        ASSERT_TRUE(RunUpdate());
        App::Binder::SetAssetManager(manager);
        // Set only after the update, which has to succeed; the fault then hits just the download
        // on demand.
        server.SetFault(kShopBundle, fault);
        // A count left from the first round would end the wait of the second before its answer
        // arrived.
        callbacks = 0;
        results.clear();
        LogCapture log;
        engine::Image* image = NewImage();
        SpriteManager::GetSpriteAsync(Atlas::AssetBundleIconShop, "icon_shop_a", image, {}, Record());
        ASSERT_TRUE(WaitForCallbacks(1));
        EXPECT_EQ(results[0], nullptr);
        EXPECT_FALSE(image->enabled());
        // The spinner stays after a failure, unlike after a success.
        EXPECT_NE(LoadingIconCreator::SearchLoadingUI(image), nullptr);
        EXPECT_EQ(image->sprite(), nullptr);
        EXPECT_TRUE(log.Contains(
            "画像取れなかった\npath: `sprites/02_assetbundle/06_icon_shop/icon_shop`\nname: `icon_shop_a`"));
        server.ClearFaults();
    }
}

TEST_F(SpriteLoading, ADestroyedImageOrOneANewerRequestTookIsNotTouched) {
    Update({AtlasBundle(kShopBundle, {"icon_shop_a"}), AtlasBundle(kBannerBundle, {"banner_shop_x"})});

    // Destroyed while its bundle downloads: the callback still gets the sprite.
    engine::Image* doomed = NewImage("doomed");
    SpriteManager::GetSpriteAsync(Atlas::AssetBundleIconShop, "icon_shop_a", doomed, {}, Record());
    // The request is still under way, so its completion must notice that the image is gone.
    engine::GameObject::DestroyImmediate(doomed->gameObject());
    ASSERT_TRUE(WaitForCallbacks(1));
    EXPECT_TRUE(results[0]);

    // A reused cell: the waiting request A is overtaken by B, which the cache serves at once.
    engine::Image* cell = NewImage("cell");
    SpriteManager::GetSpriteAsync(Atlas::AssetBundleBannerShop, "banner_shop_x", cell, {}, Record());
    EXPECT_FALSE(cell->enabled());
    // This request has no recorder, so the second recorded callback can only be the banner's.
    SpriteManager::GetSkillIconSpriteAsync(3, cell);
    EXPECT_TRUE(cell->enabled());
    const auto skillIcon = cell->sprite();
    ASSERT_TRUE(skillIcon);
    EXPECT_EQ(skillIcon->name, "icon_skill_3");
    ASSERT_TRUE(WaitForCallbacks(2));
    ASSERT_TRUE(results[1]);
    EXPECT_EQ(results[1]->name, "banner_shop_x") << "the older request still calls back";
    // The banner arrives last but must not replace the icon: an image belongs to its latest
    // request, whatever order the answers come in.
    EXPECT_EQ(cell->sprite(), skillIcon) << "but leaves the image to the newer one";
    EXPECT_TRUE(cell->enabled());
}

TEST_F(SpriteLoading, UnknownAtlasesAndSpritesFoundNowhereAnswerNull) {
    LogCapture log;
    // A value outside the path table is answered inside the call, and the log names it by its
    // number.
    SpriteManager::GetSpriteAsync(static_cast<Atlas>(42), "x", nullptr, {}, Record());
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(results[0], nullptr);
    EXPECT_TRUE(log.Contains("対応するPathがDictionaryに存在しません 42"));

    // No asset manager at all: the request fails at once, without a crash.
    engine::Image* image = NewImage();
    // SetUp cleared the manager and this test never calls Update(), so there is nowhere left to
    // look once the local atlas lacks the sprite.
    SpriteManager::GetSpriteAsync(Atlas::InAppSkill, "icon_skill_999", image, {}, Record());
    ASSERT_EQ(callbacks, 2);
    EXPECT_EQ(results[1], nullptr);
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(
        log.Contains("ローカルにSpriteが存在しません AtlasPath:sprites/01_inapp/05_skill/skill, "
                     "SpriteName:icon_skill_999"));

    // A death picture is an atlas of its own below the dead folder.
    EXPECT_EQ(SpriteAssetBundleDownloader::GetSprite(Atlas::InAppDungeonDead, "dead_img_1", "dead_img_1", false),
              nullptr);
}

} // namespace
