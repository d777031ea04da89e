/*
 * Follows character accessories from template lookup through binding to a skeleton, hiding and
 * release, and checks the sample character's setup. SceneObjectManager finds and caches templates,
 * AccessoryStorage makes accessories from them by name, and the accessory then ties its meshes to
 * the bones of a character. The templates are small object trees built in code, shaped so that
 * each lookup has both a hit and a miss to deal with.
 */
#include <gtest/gtest.h>

#include "app/config/Layers.h"
#include "app/context/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/view/SkinnedMeshRenderer.h"
#include "support/LogCapture.h"
#include "ui/accessories/Accessory.h"
#include "ui/accessories/AccessoryStorage.h"
#include "ui/accessories/CharacterCreater.h"
#include "ui/accessories/SceneObjectManager.h"

using namespace AppPlayerView;
using engine::GameObject;
using engine::Transform;

namespace {

// Counts the runs of the helmet and icon cell builders, so a test can tell how often a template
// was really built. SetUp resets it.
int g_builds = 0;

// A helmet: a mesh bound to three bones, a renderer child and a spark effect; with a trail.
GameObject* BuildHelmet(Transform* parent) {
    ++g_builds;
    GameObject* root = GameObject::Create("model_armor_1", parent);
    // The spark is created further down, so a list of effects gathered at this moment would be
    // empty; the storage test still expects one entry in ParticleSystems.
    auto* a = root->AddComponent<Accessory>(); // before its effects exist
    GameObject* renderers = GameObject::Create("renderers", root->transform());
    GameObject::Create("mesh", renderers->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    GameObject::Create("plain", renderers->transform()); // no skinned renderer
    GameObject* spark = GameObject::Create("spark", root->transform());
    spark->AddComponent<engine::ParticleSystem>();
    // A child of the effect, there to show that a layer change reaches descendants too.
    GameObject::Create("sparkle", spark->transform());
    GameObject* trailObject = GameObject::Create("trail", root->transform());
    auto* trail = trailObject->AddComponent<engine::WeaponTrail>();
    a->RendererObject = renderers;
    a->Trail = trail;
    // Three cases: a mesh with one bone name the test skeleton lacks, an object without a skinned
    // renderer, and a name that matches no object. The last two must be logged without stopping
    // the first from being bound.
    a->BoneInfoList = {{"mesh", "Root", {"spine", "head", "tail", "neck"}},
                       {"plain", "Root", {"head"}},
                       {"nowhere", "Root", {"head"}}};
    trail->Setup(root->transform());
    return root;
}

struct Accessories : ::testing::Test {
    engine::Engine engine;
    void SetUp() override {
        g_builds = 0;
        // The template cache is static, so it is emptied before and after each test; otherwise
        // entries would carry over and upset checks such as the cached count of 1.
        SceneObjectManager::Clear();
        App::Binder::SetAssetManager(nullptr);
        // The two layers get different numbers, so the visibility checks can tell hidden effects
        // from shown ones.
        App::Layers::CHARACTER_VIEWS = 12;
        App::Layers::TRANSPARENT_FX = 1;
        engine::Templates::Register("Templates/Character/Accessory/Armor/model_armor_1", BuildHelmet);
        engine::Templates::Register("Templates/Menu/IconCell", [](Transform* p) {
            ++g_builds;
            return GameObject::Create("IconCell", p);
        });
    }
    void TearDown() override { SceneObjectManager::Clear(); }
};

// Lookups ignore case: both spellings lead to one cache entry and give back the same reference. A
// miss is not remembered, so a template registered after a failed lookup is found on the next try.
TEST_F(Accessories, TheTemplateCacheKeepsFoundTemplatesByLowerCasePathAndRetriesMisses) {
    auto first = SceneObjectManager::LoadSceneObject("Templates/Menu/IconCell");
    ASSERT_TRUE(first);
    EXPECT_EQ(SceneObjectManager::LoadSceneObject("templates/menu/iconcell"), first);
    EXPECT_EQ(SceneObjectManager::CachedCount(), 1u);
    ASSERT_NE(first->Instantiate(), nullptr);

    LogCapture log;
    EXPECT_FALSE(SceneObjectManager::LoadSceneObject("Templates/Menu/Later"));
    EXPECT_TRUE(log.Contains("no template at \"templates/menu/later\""));
    engine::Templates::Register("Templates/Menu/Later", [](Transform* p) { return GameObject::Create("L", p); });
    EXPECT_TRUE(SceneObjectManager::LoadSceneObject("Templates/Menu/Later")) << "a miss is asked again";

    // The overload with a path kind shares the same cache: with None the path is used as it stands
    // and the first reference comes back.
    EXPECT_EQ(SceneObjectManager::LoadSceneObject(SceneObjectManager::TemplatePath::None, "Templates/Menu/IconCell"),
              first);
    EXPECT_FALSE(SceneObjectManager::LoadSceneObject(static_cast<SceneObjectManager::TemplatePath>(5), "x"));
}

TEST_F(Accessories, TheStorageMakesNamedAccessoriesAndBindsThemToTheSkeletonByName) {
    auto* storage = GameObject::Create("storage")->AddComponent<AccessoryStorage>();
    LogCapture log;
    EXPECT_EQ(storage->getAccessory("Armor/none"), nullptr);
    EXPECT_TRUE(log.Contains("resource load error : Armor/none"));

    // The name is the tail of the registered path: "Armor/model_armor_1" leads to
    // "Templates/Character/Accessory/Armor/model_armor_1". The accessory keeps the short form in
    // TemplateName.
    Accessory* helmet = storage->getAccessory("Armor/model_armor_1");
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->TemplateName, "Armor/model_armor_1");
    EXPECT_EQ(helmet->gameObject()->name(), "model_armor_1");
    ASSERT_EQ(helmet->ParticleSystems.size(), 1u);
    EXPECT_EQ(helmet->Tm(), helmet->transform());

    // The skeleton lacks "tail": the later bones move up one place.
    GameObject* character = GameObject::Create("character");
    // Its name matches the second field of the bone entries, which is how it becomes the skin's
    // root bone.
    GameObject* skeleton = GameObject::Create("Root", character->transform());
    GameObject* spine = GameObject::Create("spine", skeleton->transform());
    GameObject* neck = GameObject::Create("neck", spine->transform());
    GameObject* head = GameObject::Create("head", neck->transform());
    helmet->ApplyBone(character->transform());
    auto* skin = helmet->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skin->rootBone(), skeleton->transform());
    // The order is that of the bone entry, not of the skeleton, where neck lies between spine and
    // head. With "tail" left out, neck sits at index 2 instead of 3.
    EXPECT_EQ(skin->bones(), (std::vector<Transform*>{spine->transform(), head->transform(), neck->transform()}));
    EXPECT_TRUE(log.Contains("no skinned mesh \"plain\""));
    EXPECT_TRUE(log.Contains("no skinned mesh \"nowhere\""));

    // Hidden: meshes off, effects to the transparent-effects layer; shown: back.
    helmet->setVisibility(false);
    EXPECT_FALSE(helmet->RendererObject->activeSelf());
    GameObject* spark = helmet->ParticleSystems[0]->gameObject();
    EXPECT_EQ(spark->layer(), App::Layers::TRANSPARENT_FX);
    EXPECT_EQ(spark->transform()->GetChild(0)->gameObject()->layer(), App::Layers::TRANSPARENT_FX);
    helmet->setVisibility(true);
    EXPECT_TRUE(helmet->RendererObject->activeSelf());
    EXPECT_EQ(spark->layer(), App::Layers::CHARACTER_VIEWS);

    // Released: its trail's mesh and the accessory go; a second release does nothing.
    engine::Ref<GameObject> trailMesh = helmet->Trail->meshObject();
    // These handles turn false once their objects are destroyed, which a raw pointer such as
    // `helmet` cannot show.
    engine::Ref<Accessory> handle = helmet;
    helmet->transform()->SetParent(character->transform());
    storage->releaseAccessory(helmet);
    // Release detaches the accessory at once, but it is expected to be gone only after the frame
    // stepped below, so the raw pointer is still read here and not later.
    EXPECT_EQ(helmet->transform()->parent(), nullptr);
    engine.StepFrames(1, 0.1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(trailMesh);
    storage->releaseAccessory(handle.Get());
    EXPECT_EQ(g_builds, 1) << "the template was built once, for the one accessory";
}

TEST_F(Accessories, TheSampleCharacterGetsAFreshTobbleControllerAndIsRebound) {
    GameObject* go = GameObject::Create("sample");
    auto* creater = go->AddComponent<CharacterCreater>();
    EXPECT_EQ(creater->bodyName, "Armor/model_armor_2");
    EXPECT_EQ(creater->helmetName, "Armor/model_armor_1");
    std::string built;
    // The builder is a static hook. This one records the names it is given and supplies the one
    // thing the rest of Create needs here, an Animator below the root.
    CharacterCreater::CharacterBuilder = [&](Transform* root, const std::string& body, const std::string& helmet,
                                             const std::string& weapon) {
        built = body + "|" + helmet + "|" + weapon;
        GameObject::Create("model", root)->AddComponent<engine::Animator>();
    };
    creater->Create();
    // The hook outlives the test while the lambda refers to the local `built`, so it must be
    // removed before this scope ends.
    CharacterCreater::CharacterBuilder = nullptr;
    EXPECT_EQ(built, "Armor/model_armor_2|Armor/model_armor_1|");
    // Neither the test nor its builder makes a child with this name, so it has to come from the
    // creater.
    EXPECT_NE(go->transform()->Find("Root"), nullptr);
    auto* animator = go->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // The builder adds a bare Animator, so the controller and its four layers are those Create
    // assigns. The single rebind shows that the animator was bound anew to the finished hierarchy,
    // and only once.
    EXPECT_EQ(animator->layerCount(), 4);
    EXPECT_EQ(animator->rebindCount(), 1);
}

} // namespace
