/*
 * Creates icon cells from their registered template and checks what they show and how they answer
 * taps and holds. Sprites are put straight into the sprite cache, and the sound system and menu
 * stack are recorders set in the global binders, so a test can read back which sound was played
 * and which screen was asked for. A tap goes through the cell's button, a hold through its
 * TurboClick component, which may call the action more than once.
 */
#include <gtest/gtest.h>

#include <any>
#include <typeindex>
#include <vector>

#include "app/context/Binder.h"
#include "engine/Templates.h"
#include "support/UiFixture.h"
#include "ui/Binder.h"
#include "ui/IItemMasterDetailMenu.h"
#include "ui/RecordingSound.h"
#include "ui/SoundResource.h"
#include "ui/cells/IconCell.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

using namespace AppPlayerView;
using SE = SoundResource::SE;
using Kind = IconCell::Kind;

namespace {

// The menu stack as the cells see it: it records the screens asked for.
class RecordingMenus final : public IMenuSystem {
public:
    struct Opened {
        std::type_index menu;
        std::any parameter;
    };
    std::vector<Opened> opened;
    void TransitionToMenu(std::type_index menuClass, std::any parameter) override {
        // The parameter stays a std::any, so a test has to cast it back to the exact type the menu
        // expects.
        opened.push_back({menuClass, std::move(parameter)});
    }
};

// Icon cells on a screen, their atlases' sprites already cached.
class IconCellTest : public ::testing::Test, public UiFixture {
protected:
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<RecordingMenus> menus = std::make_shared<RecordingMenus>();
    int taps = 0, holds = 0;

    IconCellTest() {
        App::Binder::SetSoundSystem(sound);
        AppPlayerView::Binder::SetMenuSystem(menus);
        IconCell::RegisterTemplate();
        // The sprite dictionary is static, so sprites left by earlier tests are dropped before
        // this fixture adds its own two.
        SpriteLoader::ClearSprite();
        Cache(Atlas::InAppItem, "icon_coin", 96);
        Cache(Atlas::AssetBundleIconShop, "pack_1", 120);
    }
    ~IconCellTest() override {
        SpriteLoader::ClearSprite();
        AppPlayerView::Binder::SetMenuSystem(nullptr);
        App::Binder::SetSoundSystem(nullptr);
    }
    // Builds the key from atlas path and sprite name with the loader's own CacheKey, so that the
    // cell's lookup hits this entry. The atlas must have a path, since the optional is
    // dereferenced unchecked.
    static void Cache(Atlas atlas, const std::string& name, float size) {
        const std::string path = *SpriteManager::GetAtlasPath(atlas);
        SpriteLoader::SpriteDictionary()[SpriteLoader::CacheKey(path, name)] =
            engine::Sprite::Make(name, size, size, path);
    }
    // Puts the cell under the canvas, where the fixture's pointer events can reach it.
    IconCell* OnScreen(IconCell* cell) {
        cell->transform()->SetParent(canvas->transform(), false);
        return cell;
    }
    std::function<void()> Tap() {
        return [this] { ++taps; };
    }
    std::function<void()> Hold() {
        return [this] { ++holds; };
    }
};

} // namespace

TEST_F(IconCellTest, ACellShowsTheRewardsIconAtItsSizeAndTapsWithTheClickSound) {
    IconCell* cell = OnScreen(IconCell::Create(Kind::Coin, 0, IconCell::CellInfo(IconSize::IconL, Tap(), nullptr)));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->_ItemImage->sprite());
    EXPECT_EQ(cell->_ItemImage->sprite()->name, "icon_coin");
    EXPECT_TRUE(cell->_ItemImage->gameObject()->activeSelf());
    // The cell's size comes from IconL, 180 by 180, and not from the sprite, which is 96 wide.
    EXPECT_EQ(cell->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{180, 180}));
    // The amount stays hidden until a test asks for it.
    EXPECT_FALSE(cell->_AmountText->gameObject()->activeSelf());

    Click(cell);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_12_Ok});

    // A new tap action with reset replaces the old one.
    int other = 0;
    cell->SetTouchAction([&] { ++other; });
    Click(cell);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(IconCellTest, WithoutATapActionTheCellIgnoresTapsButAHoldStillWorks) {
    IconCell* cell = OnScreen(IconCell::Create(Kind::Coin, 0, IconCell::CellInfo(IconSize::IconS, nullptr, Hold())));
    // Without a tap action the button itself is disabled, which also silences the click sound. The
    // hold does not need the button to be enabled.
    EXPECT_FALSE(cell->Button->enabled());
    Click(cell);
    EXPECT_TRUE(sound->played.empty());
    // The name is qualified because this fixture's own Hold(), which makes an action, hides the
    // one that presses the pointer.
    UiFixture::Hold(cell, 1.0);
    // At least one call is asked for, not an exact number, as the count depends on the interval
    // between repeats.
    EXPECT_GE(holds, 1);
}

TEST_F(IconCellTest, ANewHoldActionReplacesTheOldAndNoneKeepsIt) {
    IconCell* cell = OnScreen(IconCell::Create(Kind::Coin, 0, IconCell::CellInfo(IconSize::IconM, nullptr, Hold())));
    int newer = 0;
    cell->SetLongTouchAction([&] { ++newer; });
    UiFixture::Hold(cell, 1.0);
    EXPECT_EQ(holds, 0);
    EXPECT_GE(newer, 1);

    const int before = newer;
    // A null hold action is ignored and the former one keeps running, unlike a null tap action at
    // creation, which turns the button off.
    cell->SetLongTouchAction(nullptr);
    UiFixture::Hold(cell, 1.0);
    EXPECT_GT(newer, before);

    // Without reset, a second action is added beside the first.
    cell->SetLongTouchAction(Hold(), false);
    UiFixture::Hold(cell, 1.0);
    EXPECT_GE(holds, 1);
    // Setting the action several times must reuse the one TurboClick; a second component would
    // raise repeats of its own.
    EXPECT_EQ(cell->gameObject()->GetComponents<PlayerView::TurboClick>().size(), 1u);
}

TEST_F(IconCellTest, HoldingAnIconOpensItsItemDetailThroughTheMenuStack) {
    IconCell* cell = OnScreen(IconCell::Create(Kind::Coin, 0, IconCell::CellInfo(IconSize::IconS, nullptr, [] {
                                                   // The action names its own target, so the detail
                                                   // screen is asked for Item 3 although the cell shows
                                                   // a coin.
                                                   IconCell::ShowItemMasterDetail(Kind::Item, 3);
                                               })));
    UiFixture::Hold(cell, 1.0);
    ASSERT_FALSE(menus->opened.empty());
    EXPECT_EQ(menus->opened[0].menu, std::type_index(typeid(IItemMasterDetailMenu)));
    // The pointer form of any_cast gives null on a type mismatch, so the assertion below can
    // report it instead of an exception being thrown.
    const auto* format = std::any_cast<IItemMasterDetailMenu::MenuFormat>(&menus->opened[0].parameter);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->kind, Kind::Item);
    EXPECT_EQ(format->id, 3);

    // The overload that takes the kind as a number must end in the same MenuFormat, with the
    // number turned back into a Kind.
    IconCell::ShowItemMasterDetail(static_cast<int32_t>(Kind::Weapon), 1001);
    const auto* byNumber = std::any_cast<IItemMasterDetailMenu::MenuFormat>(&menus->opened.back().parameter);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->kind, Kind::Weapon);
}

TEST_F(IconCellTest, AmountsShopIconsAndSizes) {
    IconCell* cell = OnScreen(IconCell::Create());
    cell->SetupCellInfo(IconCell::CellInfo(IconSize::IconM, Tap(), nullptr));
    cell->AmountDisplay(0);
    // An amount of zero is shown as "x0" and does not hide the text.
    EXPECT_EQ(cell->_AmountText->text(), "x0");
    EXPECT_TRUE(cell->_AmountText->gameObject()->activeSelf());
    cell->AmountDisplay(25);
    EXPECT_EQ(cell->_AmountText->text(), "x25");
    cell->SetAmountVisible(false);
    EXPECT_FALSE(cell->_AmountText->gameObject()->activeSelf());

    // "pack_1" is cached only under the shop icon atlas, so finding it shows that a lookup by name
    // alone goes there.
    cell->SetupIcon("pack_1");
    EXPECT_EQ(cell->_ItemImage->sprite()->name, "pack_1");
    // The sprite is 120 wide, yet the image's sizeDelta stays at zero: setting an icon does not
    // resize the image.
    EXPECT_EQ(cell->_ItemImage->rectTransform()->sizeDelta(), (engine::Vector2{0, 0})); // no native size

    EXPECT_EQ(IconSize::IconS.GetSize(), (engine::Vector2{108, 108}));
    EXPECT_EQ(IconSize::IconM.GetSize(), (engine::Vector2{144, 144}));
    // Width and height are independent, so a cell need not be square.
    cell->SetIconSize(IconSize(200, 90));
    EXPECT_EQ(cell->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{200, 90}));
}
