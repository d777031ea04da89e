/*
 * Checks how the object providers clone registered templates for a pool: the names, placement and
 * layer of the clones, what a return resets, and when objects are destroyed. The templates are
 * registered once for the suite, while each test has its own engine and pool parent. A test either
 * drives a provider through an ObjectPool or calls instantiate, onReturn, onReset and onDestroy
 * itself. Destruction takes effect during an engine step, so tests step once before looking for
 * its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/scene/SceneObjectDirectoryProvider.h"
#include "foundation/scene/SceneObjectProvider.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Shows which template a clone came from: the effect templates store their index in variant, the
// enemy template leaves it at 0.
struct Marker : engine::Component {
    int variant = 0;
};

struct ProviderTest : ::testing::Test {
    engine::Engine engine;
    GameObject* poolRoot = GameObject::Create("Pool");

    // Runs once, before the first fixture and its engine exist, so it only registers factories;
    // the objects are made when a factory is called.
    static void SetUpTestSuite() {
        engine::Templates::Register("Test/Providers/Enemy", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("EnemyTemplate", parent);
            go->SetLayer(5);
            // Scale and rotation differ from one and identity, so a reset to the template's values
            // can be told from a reset to defaults.
            go->transform()->SetLocalScale({2, 2, 2});
            go->transform()->SetLocalRotation(Quaternion::Euler({0, 90, 0}));
            go->AddComponent<Marker>();
            return go;
        });
        for (int i = 0; i < 3; ++i)
            engine::Templates::Register("Test/Providers/Effects/E" + std::to_string(i), [i](engine::Transform* parent) {
                GameObject* go = GameObject::Create("Effect", parent);
                go->AddComponent<Marker>()->variant = i;
                go->transform()->SetLocalScale({float(i + 1), 1, 1});
                return go;
            });
    }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(ProviderTest, ClonesAreNumberedAndWaitUnderThePoolParent) {
    // Away from the origin, so that a clone keeping its world position can be told from one placed
    // at local zero, which would stand at x 10.
    poolRoot->transform()->SetPosition({10, 0, 0});
    auto provider = std::make_shared<App::SceneObjectProvider>("Test/Providers/Enemy", poolRoot->transform(), -1);
    ObjectPool<GameObject> pool(provider, 2, ObjectPoolExpansionMethod::DOUBLE, true);
    auto a = pool.getObject();
    auto b = pool.getObject();
    std::vector<std::string> names{a->name(), b->name()};
    // Only the pair of names matters, not which of the two the pool hands out first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Test/Providers/Enemy_0", "Test/Providers/Enemy_1"}));
    EXPECT_EQ(a->layer(), 5); // -1 keeps the template's layer
    EXPECT_NE(a->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(a->transform()->parent(), poolRoot->transform());
    ExpectNear(b->transform()->position(), {0, 0, 0}); // world placement kept when parented
    // Both objects are out, so the pool has to grow; the new clones take numbers 2 to 5.
    auto c = pool.getObject();
    EXPECT_EQ(c->name(), "Test/Providers/Enemy_5"); // 4 more made, the last one handed out
}

TEST_F(ProviderTest, ReturnedObjectIsResetAndInactive) {
    auto provider = std::make_shared<App::SceneObjectProvider>("Test/Providers/Enemy", poolRoot->transform(), 7);
    ObjectPool<GameObject> pool(provider, 1, ObjectPoolExpansionMethod::DOUBLE, false);
    auto go = pool.getObject();
    EXPECT_EQ(go->layer(), 7);
    EXPECT_TRUE(go->activeSelf()); // not deactivated by instantiate
    GameObject* other = GameObject::Create("Elsewhere");
    // Parent, position, scale, rotation and tag are all disturbed, so that each expectation after
    // the return proves a reset and not an untouched value.
    go->transform()->SetParent(other->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({5, 5, 5});
    go->transform()->SetLocalRotation(Quaternion::Euler({30, 0, 0}));
    go->SetTag("Enemy");
    pool.returnObject(go);
    EXPECT_EQ(go->transform()->parent(), poolRoot->transform());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
    ExpectNear(go->transform()->localScale(), {2, 2, 2});
    Vector3 e = go->transform()->localRotation().EulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3f);
    EXPECT_EQ(go->tag(), "Untagged");
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ProviderTest, MissingTemplateGivesEmptyObjectsAndRetries) {
    LogCapture log;
    App::SceneObjectProvider provider("Test/Providers/Missing", poolRoot->transform(), -1);
    auto a = provider.instantiate();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Test/Providers/Missing_0");
    EXPECT_EQ(a->components().size(), 1u); // only its transform
    EXPECT_TRUE(log.Contains("Test/Providers/Missing"));
    // Emptied so that the next match can only come from the second instantiate.
    log.Clear();
    provider.instantiate();
    EXPECT_TRUE(log.Contains("Test/Providers/Missing")); // tried again
    provider.onReturn(a.get());
    EXPECT_EQ(a->transform()->localScale(), Vector3(1, 1, 1));

    App::SceneObjectProvider unnamed;
    EXPECT_EQ(unnamed.instantiate()->name(), "_0");
}

TEST_F(ProviderTest, DestroyDestroysTheObjectsAtFrameEnd) {
    auto provider = std::make_shared<App::SceneObjectProvider>("Test/Providers/Enemy", poolRoot->transform(), -1);
    ObjectPool<GameObject> pool(provider, 2, ObjectPoolExpansionMethod::DOUBLE, true);
    // The shared_ptr from getObject is gone after this statement; the Ref is what later tells that
    // the object was destroyed.
    engine::Ref<GameObject> ref(pool.getObject().get());
    pool.forceReturnAll();
    pool.destroy();
    engine.Step(0.033);
    EXPECT_FALSE(ref);
    // Both clones are gone, not only the one the Ref follows. They used numbers 0 and 1, so a
    // later name ending in 3 shows that the count did not restart.
    EXPECT_EQ(poolRoot->transform()->childCount(), 0);
    // The numbering continues across the provider's reset.
    EXPECT_EQ(pool.getObject()->name(), "Test/Providers/Enemy_3");
}

TEST_F(ProviderTest, DirectoryProviderClonesTheTemplatesInTurn) {
    // A template one level further down is not one of the folder's.
    engine::Templates::Register("Test/Providers/Effects/Deeper/E9", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Deeper", parent);
        // A 9 would turn up in the variants below if deeper templates were picked as well.
        go->AddComponent<Marker>()->variant = 9;
        return go;
    });
    auto provider =
        std::make_shared<App::SceneObjectDirectoryProvider>("Test/Providers/Effects", poolRoot->transform(), 3);
    std::vector<int> variants;
    std::vector<std::shared_ptr<GameObject>> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(provider->instantiate());
        variants.push_back(made.back()->GetComponent<Marker>()->variant);
    }
    // Three templates for five clones: the fourth clone wraps round to E0 again.
    EXPECT_EQ(variants, (std::vector<int>{0, 1, 2, 0, 1}));
    // The name is the folder's path with one count over all its templates, not the path of the
    // template cloned.
    EXPECT_EQ(made[4]->name(), "Test/Providers/Effects_4");
    EXPECT_EQ(made[4]->layer(), 3);
    made[2]->transform()->SetLocalScale({9, 9, 9});
    provider->onReturn(made[2].get());
    EXPECT_EQ(made[2]->transform()->localScale(), Vector3(3, 1, 1)); // its own template's scale
    EXPECT_FALSE(made[2]->activeSelf());

    provider->onReset(); // forgets the clone map
    // This clone came from E1, whose scale is (2, 1, 1). With the map forgotten its template can't
    // be found, so the scale falls back to one.
    made[1]->transform()->SetLocalScale({9, 9, 9});
    provider->onReturn(made[1].get());
    EXPECT_EQ(made[1]->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(ProviderTest, DirectoryProviderWithoutTemplatesMakesEmptyObjects) {
    LogCapture log;
    App::SceneObjectDirectoryProvider provider("Test/Providers/Nothing", poolRoot->transform(), -1);
    auto a = provider.instantiate();
    EXPECT_EQ(a->name(), "Test/Providers/Nothing_0");
    EXPECT_TRUE(log.Contains("Test/Providers/Nothing"));
    provider.onDestroy(a.get());
    engine.Step(0.033);
    // The shared_ptr still holds the object, which is why it can be asked about its own
    // destruction.
    EXPECT_TRUE(a->IsDestroyed());
}

} // namespace
