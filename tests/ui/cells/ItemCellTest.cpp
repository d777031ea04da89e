/*
 * Checks when an item cell shows its equipped mark, using a hero who wears one of two weapons of
 * the same kind. The mark depends on the current scene, which a switchable scene system reports,
 * and on whether the piece is in the hero's equipment. After each scene change the tests set the
 * cell up again or create a new one before looking at the mark.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/context/Binder.h"
#include "app/context/IScene.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "simulation/SimulationTestSupport.h"
#include "support/LogCapture.h"
#include "ui/cells/ItemCell.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

using namespace AppPlayerView;

namespace {

// One object serves as both the scene system and its current scene, so a test changes scene by
// assigning `scene`.
class StandInScenes final : public App::ISceneSystem, public App::IScene {
public:
    App::Scene scene = App::Scene::Home;
    void LoadScene(App::Scene next, std::any) override { scene = next; }
    // The interface wants a non-const scene from a const method, and this object is its own scene,
    // hence the cast.
    App::IScene* CurrentScene() const override { return const_cast<StandInScenes*>(this); }
    std::string GetSceneName() const override { return "StandIn"; }
    App::Scene GetScene() const override { return scene; }
};

// A hero wearing one weapon of the sample data, and item cells of owned pieces.
class ItemCellTest : public ::testing::Test, public sim_test::SimWorld {
protected:
    // Members are constructed in the order they are declared, so this one stands first to catch
    // what the later ones log.
    LogCapture quiet; // the hero's stats have no run rows and say so
    std::shared_ptr<StandInScenes> scenes = std::make_shared<StandInScenes>();
    Spawned hero = Spawn({0, 0, 0}, true);
    std::shared_ptr<GameLogic::UnitParameter> stats = std::make_shared<GameLogic::UnitParameter>(1);
    std::shared_ptr<GameLogic::UserWeapon::Data> worn = Weapon(1), spare = Weapon(2);

    ItemCellTest() {
        App::Binder::SetSceneSystem(scenes);
        ItemCell::RegisterTemplate();
        hero->Character()->Parameter = stats;
        stats->SetEquipment(GameLogic::EquipmentSlot::Weapon, worn);
        SpriteLoader::ClearSprite();
        // The weapon icon is cached under a path below the atlas's own, so the key is built from
        // the longer path.
        const std::string path = *SpriteManager::GetAtlasPath(Atlas::AssetBundleIconWeapon) + "/9";
        SpriteLoader::SpriteDictionary()[SpriteLoader::CacheKey(path, "icon_weapon_1001")] =
            engine::Sprite::Make("icon_weapon_1001", 96, 96, path);
    }
    ~ItemCellTest() override {
        SpriteLoader::ClearSprite();
        App::Binder::SetSceneSystem(nullptr);
    }
    // The pieces share WeaponId 1001, level and rarity and differ only in Id and DropCount.
    static std::shared_ptr<GameLogic::UserWeapon::Data> Weapon(int32_t dropCount) {
        auto w = std::make_shared<GameLogic::UserWeapon::Data>();
        w->Id = dropCount;
        w->DropCount = dropCount;
        w->WeaponId = 1001;
        w->Level = 1;
        w->Rarity = 1;
        return w;
    }
    bool MarkShown(const std::shared_ptr<GameLogic::UserWeapon::Data>& piece) {
        ItemCell* cell = ItemCell::Create(piece);
        // A missing cell is reported here, because the false returned below would satisfy a caller
        // that expects no mark.
        EXPECT_TRUE(cell);
        return cell && cell->Text() && cell->Text()->gameObject()->activeSelf();
    }
};

} // namespace

TEST_F(ItemCellTest, TheEquippedMarkShowsOnlyInTheDungeonForAPieceTheHeroWears) {
    ItemCell* cell = ItemCell::Create(worn);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->Button());
    EXPECT_EQ(cell->Item(), worn);
    ASSERT_TRUE(cell->ItemIcon->sprite());
    EXPECT_EQ(cell->ItemIcon->sprite()->name, "icon_weapon_1001");
    EXPECT_FALSE(cell->Text()->gameObject()->activeSelf()); // the home screen never shows it

    scenes->scene = App::Scene::Battle;
    EXPECT_TRUE(MarkShown(worn));
    // The spare has the same WeaponId as the worn weapon, so the mark must follow the single piece
    // and not the kind of weapon.
    EXPECT_FALSE(MarkShown(spare));
    cell->Setup(worn);
    EXPECT_TRUE(cell->Text()->gameObject()->activeSelf());
    scenes->scene = App::Scene::Title;
    // The cell still shows the mark from the battle scene, so Setup has to hide it again and not
    // merely leave it alone.
    cell->Setup(worn);
    EXPECT_FALSE(cell->Text()->gameObject()->activeSelf());
}
