#include <gtest/gtest.h>

#include "server/content/ContentTestSupport.h"
#include "ui/SoundResource.h"

using AppPlayerView::SoundResource;

namespace {

// Clips that are not built in come from the downloaded bundles, against the local content
// server.
class BundledClips : public content_test::ContentFixture {};

} // namespace

TEST_F(BundledClips, AClipMissingFromTheBuiltInIndexIsTheBundleNamedByItsPath) {
    Publish({content_test::Bundle("sounds/bgm/4_bgm_battle_7", "95.5"), content_test::Bundle("scenes", "scene list")});
    ASSERT_TRUE(RunUpdate());
    App::Binder::SetAssetManager(manager);

    auto clip = SoundResource::GetBattleBgmAudioClip(7);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "4_bgm_battle_7");
    EXPECT_FLOAT_EQ(clip->length(), 95.5f);
    // A built-in clip is taken before any bundle.
    EXPECT_FLOAT_EQ(SoundResource::GetBattleBgmAudioClip(3)->length(), 124.0f);
    EXPECT_FALSE(SoundResource::GetBattleBgmAudioClip(8));
}
