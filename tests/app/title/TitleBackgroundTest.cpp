#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/title/TitleLogoTask.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Random.h"

namespace {

// Answers every float draw with the same point of its range.
class FixedUnit final : public platform::IRandom {
public:
    explicit FixedUnit(float unit) : m_unit(unit) {}
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * m_unit; }
    std::uint32_t NextUInt32() override { return 0; }

private:
    float m_unit;
};

struct Background : ::testing::Test {
    engine::Engine engine;
    App::TitleLogoTask* task = engine::GameObject::Create("TitleLogoTask")->AddComponent<App::TitleLogoTask>();

    int32_t ChooseAt(float unit) {
        platform::Random::ScopedGlobal fixed(std::make_shared<FixedUnit>(unit));
        return task->Choose();
    }
};

// The draw is scaled by the weights' total (88.03) and walked from background 1 to 9; at the
// very top of the range the float walk runs past the last weight, which answers 1.
TEST_F(Background, ChooseWalksTheWeightTable) {
    const float total = 88.03f;
    struct Case {
        float at; // a point of the total
        int32_t number;
    };
    const Case cases[] = {{0, 1},       {69.9f, 1}, {75, 2},    {80.005f, 3}, {82, 4},    {85.015f, 5},
                          {85.025f, 6}, {85.5f, 7}, {86.5f, 8}, {87.5f, 9},   {87.99f, 9}};
    for (const Case& c : cases) EXPECT_EQ(ChooseAt(c.at / total), c.number) << "at " << c.at;
    EXPECT_EQ(ChooseAt(1.0f), 1);
}

// The chosen background is shown when there is a picture for it; otherwise the current one stays.
TEST_F(Background, ChangeTitleBgImageShowsThePictureOfTheChosenNumber) {
    auto* bg = engine::GameObject::Create("Bg")->AddComponent<engine::Image>();
    task->_bgImage = bg;
    for (int i = 1; i <= 9; ++i) task->BgImageSprites.push_back(engine::Sprite::Make("bg" + std::to_string(i), 1, 1));
    {
        platform::Random::ScopedGlobal fixed(std::make_shared<FixedUnit>(75 / 88.03f));
        task->ChangeTitleBgImage();
    }
    ASSERT_NE(bg->sprite(), nullptr);
    EXPECT_EQ(bg->sprite()->name, "bg2");

    task->BgImageSprites.resize(8);
    {
        platform::Random::ScopedGlobal fixed(std::make_shared<FixedUnit>(87.5f / 88.03f));
        task->ChangeTitleBgImage();
    }
    EXPECT_EQ(bg->sprite()->name, "bg2") << "no ninth picture: the background stays";
}

} // namespace
