/*
 * Checks renderers, materials, bones, trails and atlas indexes against small scenes built in code.
 * Tests that need game objects construct an Engine first and create the objects after it, with no
 * shared fixture between tests. Visibility is read straight after a property changes, whereas the
 * trail test drives frames with StepFrames because its fade depends on elapsed game time. The
 * atlas test needs no engine: it works on values and JSON text.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "engine/view/Camera.h"
#include "engine/view/Material.h"
#include "engine/view/SkinnedMeshRenderer.h"
#include "engine/view/SpriteRenderer.h"
#include "engine/view/WeaponTrail.h"

using namespace engine;

namespace {

// A camera at z = -10 looking along +z sees the origin; what it may see depends on its mask.
TEST(RendererVisibility, NeedsAnEnabledCameraWhoseMaskHoldsTheLayerAndSeesTheBox) {
    Engine engine;
    GameObject* eye = GameObject::Create("eye");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    // The far plane lies at z = -10 + 50 = 40, so the box at z = 70 is 30 units past it.
    camera->SetFarClipPlane(50);

    GameObject* box = GameObject::Create("box");
    box->SetLayer(9);
    auto* r = box->AddComponent<MeshRenderer>();
    // No culling mask has been set yet, so this also shows that the camera's default mask includes
    // layer 9.
    EXPECT_TRUE(r->isVisible());

    struct Case {
        Vector3 where;
        bool seen;
    } places[] = {
        {{0, 0, 0}, true},     {{0, 0, -20}, false}, // behind the camera
        {{0, 0, 70}, false},                         // beyond the far plane
        {{40, 0, 0}, false},                         // far to the right
        {{3.5f, 0, 0}, true},                        // across the right edge (3.25 at this distance)
        {{0, 0, -9.9f}, true},                       // around the camera itself
    };
    // No frame is stepped between moving the box and asking, so isVisible must work from the
    // current transform and not from a result kept from the last frame.
    for (const auto& c : places) {
        box->transform()->SetPosition(c.where);
        EXPECT_EQ(r->isVisible(), c.seen) << c.where.x << "," << c.where.y << "," << c.where.z;
    }
    // Back at a place known to be seen, so the mask and the enabled flags alone decide the checks
    // that follow.
    box->transform()->SetPosition({0, 0, 0});
    // ~(1u << 9) clears bit 9 and leaves the other 31 set; the later mask 1u << 9 is the reverse,
    // layer 9 alone.
    camera->SetCullingMask(~(1u << 9));
    EXPECT_FALSE(r->isVisible()) << "the camera does not draw layer 9";
    camera->SetCullingMask(1u << 9);
    EXPECT_TRUE(r->isVisible());
    camera->SetEnabled(false);
    EXPECT_FALSE(r->isVisible()) << "no enabled camera";
    // The camera is switched on again first, so the last false can come only from the renderer's
    // own flag.
    camera->SetEnabled(true);
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
}

TEST(Materials, CopiesAreIndependentAndColoursGoByPropertyName) {
    auto m = std::make_shared<Material>("skin");
    m->SetColor("_BaseColor", Color{1, 0, 0, 1});
    Material copy(*m);
    copy.SetColor("_BaseColor", Color{0, 1, 0, 1});
    EXPECT_EQ(m->GetColor("_BaseColor").r, 1.0f);
    EXPECT_EQ(copy.GetColor("_BaseColor").g, 1.0f);
    // Setting "_BaseColor" adds no "_Color" alias; names are matched as written.
    EXPECT_FALSE(m->HasProperty("_Color"));
    EXPECT_EQ(copy.name(), "skin");

    Engine engine;
    auto* r = GameObject::Create("r")->AddComponent<Renderer>();
    // Slot 0 shares m itself and slot 1 holds a separate copy, so the pointer comparison below
    // tells which slot sharedMaterial() reads.
    r->SetSharedMaterials({m, std::make_shared<Material>(copy)});
    EXPECT_EQ(r->sharedMaterial(), m);
    // Null is stored as a slot's content and does not shorten the list: two slots remain.
    r->SetSharedMaterial(nullptr);
    EXPECT_EQ(r->sharedMaterials().size(), 2u);
}

TEST(SkinnedMeshRenderers, ABoneDestroyedReadsAsGone) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("arm", root->transform());
    GameObject* hand = GameObject::Create("hand", arm->transform());
    auto* skin = GameObject::Create("mesh")->AddComponent<SkinnedMeshRenderer>();
    skin->SetRootBone(root->transform());
    skin->SetBones({arm->transform(), hand->transform()});
    EXPECT_EQ(skin->rootBone(), root->transform());
    EXPECT_EQ(skin->bones(), (std::vector<Transform*>{arm->transform(), hand->transform()}));
    // The bone list keeps its length when a bone dies. The dead entry reads as null in its own
    // slot, so the indexes of the other bones do not shift.
    GameObject::DestroyImmediate(hand);
    EXPECT_EQ(skin->bones(), (std::vector<Transform*>{arm->transform(), nullptr}));
    GameObject::DestroyImmediate(root);
    EXPECT_EQ(skin->rootBone(), nullptr);
}

TEST(WeaponTrails, StopSmoothlyFadesOverScaledTimeThenDeactivates) {
    Engine engine;
    GameObject* holder = GameObject::Create("holder");
    GameObject* weapon = GameObject::Create("weapon", holder->transform());
    auto* trail = weapon->AddComponent<WeaponTrail>();
    // Setup puts the mesh object under the weapon's parent, as a sibling of the weapon, so the
    // mesh does not inherit the weapon's own movement.
    trail->Setup();
    ASSERT_NE(trail->meshObject(), nullptr);
    EXPECT_EQ(trail->meshObject()->transform()->parent(), holder->transform());
    EXPECT_FALSE(trail->active());

    trail->Activate();
    EXPECT_TRUE(trail->emitting());
    trail->StopSmoothly(0.2f);
    EXPECT_FALSE(trail->emitting());
    EXPECT_TRUE(trail->active());
    // One 0.1 s frame of a 0.2 s fade leaves alpha at 1 - 0.1 / 0.2 = 0.5.
    engine.StepFrames(1, 0.1);
    EXPECT_NEAR(trail->alpha(), 0.5f, 1e-4f);
    engine.SetTimeScale(0);
    // These 0.3 s of unscaled time would more than finish the remaining 0.1 s, but at time scale 0
    // the fade stands still.
    engine.StepFrames(3, 0.1);
    EXPECT_TRUE(trail->active()) << "the fade runs on game time";
    engine.SetTimeScale(1);
    engine.StepFrames(1, 0.1);
    EXPECT_FALSE(trail->active());

    trail->Activate();
    // A fade time of 0 ends the trail within the call, with no frame needed.
    trail->StopSmoothly(0);
    EXPECT_FALSE(trail->active());
    // Destroying the weapon does not take the mesh along through the hierarchy, as it is a
    // sibling; the trail has to remove it. A count of 0 means both are gone.
    GameObject::DestroyImmediate(weapon);
    engine.StepFrames(1, 0.1);
    EXPECT_EQ(holder->transform()->childCount(), 0) << "the mesh goes with its trail";
}

TEST(SpriteAtlases, TheIndexRoundTripsAndBadIndexesAreRefused) {
    SpriteAtlas atlas("common");
    atlas.SetTexture("common.png", 128, 64);
    atlas.Add("btn_ok_l", Rect(0, 0, 64, 32));
    atlas.Add("btn_off_l", Rect(64, 0, 64, 32));
    // The second argument is a name that loses to the one stored in the index, hence "common"
    // below.
    auto back = SpriteAtlas::FromIndexJson(atlas.ToIndexJson(), "ignored");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "common");
    EXPECT_EQ(back->texture(), "common.png");
    ASSERT_EQ(back->spriteCount(), 2);
    auto s = back->GetSprite("btn_off_l");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect, Rect(64, 0, 64, 32));
    EXPECT_EQ(s->atlas, "common");
    // The test sets no pixels per unit, so 100 is the default after the round trip.
    EXPECT_EQ(s->pixelsPerUnit, 100.0f);

    // Covers wrong JSON shapes, missing fields and bad numbers. In the sixth entry the sprite
    // spans x = 4 to 12 in a texture 8 wide; the seventh is valid apart from its repeated name.
    const char* bad[] = {
        "",
        "[]",
        R"({"Sprites": 3})",
        R"({"Sprites": [{"X": 0}]})",
        R"({"Sprites": [{"Name": "a", "X": -1, "Y": 0, "W": 1, "H": 1}]})",
        R"({"Width": 8, "Height": 8, "Sprites": [{"Name": "a", "X": 4, "Y": 0, "W": 8, "H": 1}]})",
        R"({"Sprites": [{"Name": "a", "X": 0, "Y": 0, "W": 1, "H": 1}, {"Name": "a", "X": 0, "Y": 0, "W": 1, "H": 1}]})",
        R"({"PixelsPerUnit": 0})",
    };
    for (const char* text : bad) {
        // A fresh string for each entry, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(SpriteAtlas::FromIndexJson(text, "x", &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
