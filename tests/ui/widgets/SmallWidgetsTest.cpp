/*
 * Puts each small widget on plain UI objects and checks what it leaves there: mesh vertices, label
 * and outline colours, a sprite, child positions, recorded sounds. The fixture hands a recording
 * sound system to the global Binder for the length of one test. The mesh tests run a frame or a
 * layout pass before they read vertices, because a change shows in the mesh only after a rebuild.
 * Where fields must be in place at creation, the object is switched off first, given its component
 * and fields, and then switched on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/context/Binder.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/UiFixture.h"
#include "ui/RecordingSound.h"
#include "ui/SoundResource.h"
#include "ui/texts/ColorDefinition.h"
#include "ui/widgets/CircleDeployer.h"
#include "ui/widgets/CircleOutline.h"
#include "ui/widgets/PagerSymbol.h"
#include "ui/widgets/ToggleHelper.h"

using namespace AppPlayerView;
using SE = SoundResource::SE;

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

class SmallWidgets : public ::testing::Test, public UiFixture {
protected:
    // Initialised before the constructor body runs, so the Binder gets a live object; the tests
    // read the played sounds through the same pointer.
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    SmallWidgets() { App::Binder::SetSoundSystem(sound); }
    // The Binder outlives the test, so the recorder is taken out again and the next test starts
    // without it.
    ~SmallWidgets() override { App::Binder::SetSoundSystem(nullptr); }
};

} // namespace

TEST_F(SmallWidgets, AnOutlineOfFourCopiesDrawsTheGraphicShiftedRoundItBehindTheGraphic) {
    engine::Image* image = AddImage("Icon", {}, {100, 100});
    // Half alpha lets the last steps tell the outline's own alpha (255) from one scaled by the
    // graphic's (128).
    image->SetColor({1, 1, 1, 0.5f});
    ui().RunPass();
    // A copy, since the outline's rebuild replaces the image's vertices. Six of them make the two
    // triangles of a quad.
    const std::vector<engine::UIVertex> plain = image->vertices();
    ASSERT_EQ(plain.size(), 6u);

    auto* outline = image->gameObject()->AddComponent<Utility::CircleOutline>();
    outline->SetEffectNumber(4);
    outline->SetColor(kGreen);
    Frame();
    const auto& mesh = image->vertices();
    // Four shifted copies and the graphic itself: 5 * 6 = 30.
    ASSERT_EQ(mesh.size(), 30u);
    // The copies start at the right and go round by quarter turns. No distance is set above, so
    // the 2 is the component's default.
    const engine::Vector2 offsets[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
    for (size_t copy = 0; copy < 5; ++copy) {
        for (size_t v = 0; v < 6; ++v) {
            const engine::UIVertex& got = mesh[copy * 6 + v];
            // Block 4, the last six vertices, is the graphic: no shift and its own colour. Being
            // last in the mesh, it is drawn over the copies.
            const engine::Vector2 offset = copy < 4 ? offsets[copy] : engine::Vector2{};
            EXPECT_NEAR(got.position.x, plain[v].position.x + offset.x, 1e-4) << copy;
            EXPECT_NEAR(got.position.y, plain[v].position.y + offset.y, 1e-4) << copy;
            const engine::Color32 colour = copy < 4 ? engine::Color32{0, 255, 0, 255} : plain[v].color;
            EXPECT_EQ(got.color, colour) << copy;
        }
    }

    // With the graphic's alpha, the outline takes the vertex's alpha too; a new colour rebuilds.
    outline->SetUseGraphicAlpha(true);
    outline->SetColor({1, 0, 0, 1});
    Frame();
    EXPECT_EQ(image->vertices()[0].color, (engine::Color32{255, 0, 0, 128}));

    // Switched off, the graphic is as before.
    outline->SetEnabled(false);
    Frame();
    EXPECT_EQ(image->vertices().size(), 6u);
}

TEST_F(SmallWidgets, TheDefaultOutlineMultipliesATextsMeshBySeventeen) {
    engine::Text* text = AddText("Label", "OK");
    text->gameObject()->AddComponent<Utility::CircleOutline>();
    Frame();
    // Two letters of six vertices are 12; sixteen copies and the text itself make 17 * 12 = 204.
    ASSERT_EQ(text->vertices().size(), 17u * 12u);
}

TEST_F(SmallWidgets, AToggleHelperColoursItsLabelByStateAndSoundsOnTap) {
    engine::Image* box = AddImage("Toggle", {}, {120, 60});
    engine::GameObject* go = box->gameObject();
    engine::Text* label = AddText("Label", "ON", {}, {100, 40}, go);
    // The label lies over the box, and as a raycast target it could take the tap meant for the
    // toggle.
    label->SetRaycastTarget(false);
    auto* labelOutline = label->gameObject()->AddComponent<Utility::CircleOutline>();
    go->SetActive(false); // the template's fields are set before the helper is created
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* helper = go->AddComponent<ToggleHelper>();
    helper->m_toggleText = label;
    helper->m_toggleTextOutline = labelOutline;
    helper->m_activeTextUseColor = ToggleHelper::UseColor::orange;
    helper->m_activeOutlineUseColor = ToggleHelper::UseColor::skyBlue;
    helper->m_inactiveTextUseColor = static_cast<ToggleHelper::UseColor>(9); // keeps the template's
    helper->m_inactiveTextColor = kGreen;
    helper->m_inactiveOutlineUseColor = ToggleHelper::UseColor::red;
    // The colours are checked right after this without a frame, so the helper has to find its
    // toggle and apply the state's colours while being activated.
    go->SetActive(true);
    ASSERT_EQ(helper->toggle(), toggle);
    ASSERT_TRUE(toggle->isOn());
    EXPECT_EQ(label->color(), ColorDefinition::orange.ToColor());
    EXPECT_EQ(labelOutline->m_EffectColor, ColorDefinition::skyBlue.ToColor());

    Click(box);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(label->color(), kGreen);
    EXPECT_EQ(labelOutline->m_EffectColor, ColorDefinition::red.ToColor());
    // Comparing the whole list also catches a sound played twice or one played during set-up.
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_18_Switch});

    toggle->SetIsOn(true); // set by a screen: recoloured, no sound
    EXPECT_EQ(label->color(), ColorDefinition::orange.ToColor());
    EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(SmallWidgets, APagerDotShowsTheSpriteOfItsPage) {
    engine::Image* dot = AddImage("Dot");
    auto* pager = dot->gameObject()->AddComponent<PagerSymbol>();
    pager->_pager = dot;
    pager->_pagerImageList = {engine::Sprite::Make("off", 10, 10), engine::Sprite::Make("on", 10, 10)};
    pager->SwitchPage(1);
    EXPECT_EQ(dot->sprite()->name, "on");
    pager->SwitchPage(0);
    EXPECT_EQ(dot->sprite()->name, "off");
    // Page 2 is one past the end of the two sprites; the dot must go on showing "off", set by the
    // call before.
    pager->SwitchPage(2);
    EXPECT_EQ(dot->sprite()->name, "off");
}

TEST_F(SmallWidgets, ADeployerPutsFourChildrenAtTopRightBottomAndLeftInNameOrder) {
    engine::GameObject* centre = engine::GameObject::Create("Deployer");
    centre->transform()->SetPosition({10, 20, 5});
    // Created out of order, so that only sorting by name gives the places expected below.
    for (const char* name : {"d", "b", "a", "c"}) engine::GameObject::Create(name, centre->transform());
    // This name sorts ahead of "a": if inactive children were counted, it would take the top place
    // and push the others round.
    engine::GameObject* idle = engine::GameObject::Create("0_inactive", centre->transform());
    idle->transform()->SetPosition({1, 1, 1});
    idle->SetActive(false);
    centre->SetActive(false);
    auto* deployer = centre->AddComponent<CircleDeployer>();
    deployer->radius = 3;
    centre->SetActive(true); // deploys when created

    // Centre (10, 20, 5) with radius 3: the top is y 20 + 3 = 23, the right x 13, the bottom y 17
    // and the left x 7, with z staying 5.
    const struct {
        const char* name;
        engine::Vector3 at;
    } expected[] = {{"a", {10, 23, 5}}, {"b", {13, 20, 5}}, {"c", {10, 17, 5}}, {"d", {7, 20, 5}}};
    for (const auto& e : expected) {
        // Found by name, so the check does not depend on the order of the siblings.
        engine::Transform* child = nullptr;
        for (int i = 0; i < centre->transform()->childCount(); ++i)
            if (centre->transform()->GetChild(i)->name() == e.name) child = centre->transform()->GetChild(i);
        ASSERT_TRUE(child) << e.name;
        EXPECT_NEAR(child->position().x, e.at.x, 1e-4) << e.name;
        EXPECT_NEAR(child->position().y, e.at.y, 1e-4) << e.name;
        EXPECT_NEAR(child->position().z, e.at.z, 1e-4) << e.name;
    }
    EXPECT_EQ(idle->transform()->position(), (engine::Vector3{1, 1, 1}));
}
