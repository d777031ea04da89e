/*
 * Clicks the four step buttons of an AmountSelecter and checks the steps given, the text shown and
 * the sounds played. A click hands a step to the owner's callback; the owner, played here by the
 * fixture, adds and clamps it and then calls SetAmountView to show the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/context/Binder.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"
#include "ui/RecordingSound.h"
#include "ui/SoundResource.h"
#include "ui/cells/AmountSelecter.h"

using namespace AppPlayerView;
using SE = SoundResource::SE;

namespace {

// A selector with its four buttons in a row and an amount text; the owner clamps to 0..25.
class AmountSelecterTest : public ::testing::Test, public UiFixture {
protected:
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    engine::GameObject* root = Widget("AmountSelecter", {0, 0}, {600, 100});
    AmountSelecter* selecter = root->AddComponent<AmountSelecter>();
    engine::Text* amountText = AddText("Amount", "", {0, 100}, {200, 40}, root);
    std::vector<int> steps;
    int amount = 1;
    int templateClicks = 0;

    AmountSelecterTest() {
        App::Binder::SetSoundSystem(sound);
        selecter->AmountText = amountText;
        selecter->manyMinusButton = AddButton("ManyMinus", {-225, 0}, {100, 80}, root);
        selecter->minusButton = AddButton("Minus", {-75, 0}, {100, 80}, root);
        selecter->plusButton = AddButton("Plus", {75, 0}, {100, 80}, root);
        selecter->manyPlusButton = AddButton("ManyPlus", {225, 0}, {100, 80}, root);
        // Init must keep listeners of this persistent kind and drop the run-time ones, so this one
        // counts a click while the next one fails the test if it ever runs.
        selecter->plusButton->onClick().AddPersistentListener([this] { ++templateClicks; });
        selecter->plusButton->onClick().AddListener([] { ADD_FAILURE() << "an earlier run-time listener ran"; });
    }
    // The binder is global and would otherwise keep this test's recorder for the tests that
    // follow.
    ~AmountSelecterTest() override { App::Binder::SetSoundSystem(nullptr); }

    void Init(std::optional<std::string_view> format) {
        selecter->Init(
            [this](int step) {
                // Recorded before the clamp, so `steps` holds what the button gave and not by how
                // much the amount changed.
                steps.push_back(step);
                amount = std::clamp(amount + step, 0, 25);
                selecter->SetAmountView(amount);
            },
            amount, format);
    }
};

} // namespace

TEST_F(AmountSelecterTest, EachButtonGivesItsStepWithTheClickSoundAndTheOwnerShowsTheAmount) {
    Init("");
    EXPECT_EQ(amountText->text(), "1");
    Click(selecter->plusButton.Get());
    Click(selecter->manyPlusButton.Get());
    Click(selecter->manyPlusButton.Get());
    EXPECT_EQ(amountText->text(), "22");
    Click(selecter->minusButton.Get());
    Click(selecter->manyMinusButton.Get());
    // From 1 the amount goes 2, 12, 22, 21, 11, so the limits of 0 and 25 are not touched.
    EXPECT_EQ(steps, (std::vector<int>{1, 10, 10, -1, -10}));
    EXPECT_EQ(amountText->text(), "11");
    EXPECT_EQ(sound->played, std::vector<SE>(5, SE::No_12_Ok));
    EXPECT_EQ(templateClicks, 1); // the template's own listener stays
}

TEST_F(AmountSelecterTest, AFormatFillsTheAmountAndNoFormatIsAnError) {
    Init("x{0} / 25");
    EXPECT_EQ(amountText->text(), "x1 / 25");
    selecter->SetFormat("");
    selecter->SetAmountView(0);
    EXPECT_EQ(amountText->text(), "0");
    LogCapture log;
    // A missing format logs one error and is replaced by "{0}", so the amount can still be shown.
    selecter->SetFormat(std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(selecter->AmountFormat(), "{0}");

    // A second Init replaces the bindings rather than adding to them.
    Init("");
    Click(selecter->plusButton.Get());
    // One click must leave one entry; with the bindings of both Init calls in place it would leave
    // two.
    EXPECT_EQ(steps.size(), 1u);
}
