#include <gtest/gtest.h>

#include <sstream>

#include <SDL2/SDL_events.h>

#include "dungeon_view/Binder.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "dungeon_view/hud/widgets/HpIndicator.h"
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"
#include "dungeon_view/hud/widgets/SkillHudButton.h"
#include "engine/Engine.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IPlayer.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"
#include "main/dungeon_window/WindowRun.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"
#include "window/CanvasView.h"
#include "window/GameWindow.h"
#include "window/Screenshots.h"

namespace {

using window::PixelRect;
using window::Rgba;
using window_test::Rgb;

PixelRect Box(const engine::RectTransform* rect, int screenHeight) {
    const SDL_FRect r = window::CanvasView::ToSdl(rect->screenRect(), screenHeight);
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    return e;
}

// Pixels of the rectangle near the colour.
int CountNear(const window::Snapshot& shot, PixelRect r, Rgba colour, int tolerance) {
    return r.w * r.h - shot.CountDiffering(r, colour, tolerance);
}

// A fight of the seeded run drawn offscreen as the window draws it, with the dungeon view's
// context and its HUD: the hero's HP bar over its head, the skill row, the coin counter; a press
// of a skill through the window's mouse uses it and its cooldown is drawn. Then a
// click of the window's mouse on the tools switch opens the tools menu, through the event
// system as a person's would.
TEST(HudScreenshot, TheHudIsDrawnOverTheFight) {
    auto window = window::GameWindow::Create({.offscreen = true});
    ASSERT_TRUE(window);
    window->world().style().drawControllers = false;
    window->world().style().drawRenderers = true;
    window->SetCamera(Windowed::WindowRun::RoomCameraView);

    Headless::RunOptions options;
    options.floors = 1;
    options.seed = 7;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    run.PrepareAccount([](game_server::GameAccount& account) {
        Headless::StarterAccount::MakeVeteran(account);
        Windowed::WindowRun::LearnSkills(account);
    });
    engine::Engine* engine = nullptr;
    run.OnEngineReady([&](engine::Engine& e) {
        engine = &e;
        // The window is the engine's screen and input, as in the run.
        window->Attach(e);
        e.SetDrawHook(nullptr);
    });
    // The phases: the fight is drawn and probed, a skill is pressed, its cooldown is drawn,
    // the tools switch is pressed, the tools menu is open.
    enum class Phase { Fight, SkillPressed, ToolsPressed, Done } phase = Phase::Fight;
    int fightFrames = 0, waited = 0;
    auto press = [&](const engine::Component* widget) {
        const PixelRect box = Box(widget->gameObject()->GetComponent<engine::RectTransform>(), 1334);
        window->input().Handle(Mouse(SDL_MOUSEBUTTONDOWN, box.x + box.w / 2, box.y + box.h / 2));
        window->input().Handle(Mouse(SDL_MOUSEBUTTONUP, box.x + box.w / 2, box.y + box.h / 2));
    };
    run.AfterEachFloorFrame([&] {
        if (phase == Phase::Done) return;
        auto* hud = dynamic_cast<PlayerView::DungeonHud*>(PlayerView::Binder::DungeonHud());
        GameLogic::GameState* state = GameLogic::Binder::GameState();
        if (!hud) return;
        if (phase == Phase::ToolsPressed) {
            EXPECT_EQ(hud->Fsm()->Current(), PlayerView::DungeonHudState::TOOLS);
            phase = Phase::Done;
            return;
        }
        if (phase == Phase::SkillPressed) {
            PlayerView::SkillHudButton* skill = hud->_skillButtonContainer->ButtonOfSlot(1);
            const bool cooling = skill && skill->CooldownText->gameObject()->activeInHierarchy();
            if (!cooling && ++waited < 90) return;
            EXPECT_TRUE(cooling) << "the pressed skill shows no cooldown";
            if (cooling) {
                engine->Ui().RunPass();
                window->DrawFrame(*engine);
                const window::Snapshot picture = window->Read();
                window_test::Keep(picture, "hud_skill_cooldown");
                // The seconds are drawn in white over the darkened icon.
                const PixelRect box = Box(skill->CooldownText->rectTransform(), window->height());
                EXPECT_GT(CountNear(picture, box, Rgb(1, 1, 1), 40), 15) << "no cooldown figures drawn";
            }
            press(hud->_footerMenu->SwitchButton.Get());
            phase = Phase::ToolsPressed;
            return;
        }
        if (!hud || !state || !state->ActiveDungeon ||
            state->ActiveDungeon->CurrentGameplayState() != GameLogic::GameplayState::ACTION ||
            hud->Fsm()->Current() != PlayerView::DungeonHudState::MAIN)
            return;
        if (++fightFrames < 90) return;
        engine->Ui().RunPass();
        window->DrawFrame(*engine);
        const window::Snapshot picture = window->Read();
        window_test::Keep(picture, "hud_over_fight");
        const int height = window->height();

        // The hero's bar, in the player look's green, sits above the hero's feet.
        GameLogic::ICharacterInstance* hero = state->Player->ActiveCharacter();
        ASSERT_NE(hero, nullptr);
        PlayerView::HpIndicator* bar = hud->HpIndicatorOf(hero);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->gameObject()->activeInHierarchy());
        const PixelRect barBox = Box(bar->PlayerBarRoot->GetComponent<engine::RectTransform>(), height);
        EXPECT_GT(CountNear(picture, barBox, Rgb(0.2f, 0.9f, 0.3f), 40), barBox.w * barBox.h / 4)
            << "no green HP bar at " << barBox.x << "," << barBox.y;
        const auto* body = dynamic_cast<const GameLogic::CharacterInstance*>(hero);
        ASSERT_NE(body, nullptr);
        const auto feet = window->lastCamera().ToScreen(body->PhysicsBody()->Transform()->position());
        ASSERT_TRUE(feet.has_value());
        EXPECT_LT(barBox.y + barBox.h, feet->y) << "the bar is not over the hero's head";
        EXPECT_NEAR(barBox.x + barBox.w / 2.0f, feet->x, 60);

        // The skill row: its buttons draw their own colour (or its cooled-down shade), not the
        // fight behind them.
        PlayerView::SkillButtonContainer* skills = hud->_skillButtonContainer.Get();
        ASSERT_NE(skills, nullptr);
        ASSERT_GT(skills->NumButtons(), 0);
        for (int slot = 1; slot <= skills->NumButtons(); ++slot) {
            PlayerView::SkillHudButton* button = skills->ButtonOfSlot(slot);
            ASSERT_NE(button, nullptr);
            const PixelRect box = Box(button->RectTm(), height);
            const int own = CountNear(picture, box, Rgb(0.35f, 0.55f, 0.9f), 40) +
                            CountNear(picture, box, Rgb(0.14f, 0.22f, 0.36f), 30);
            EXPECT_GT(own, box.w * box.h / 3) << "slot " << slot;
        }

        // The coin counter shows its text in its yellow.
        engine::Text* coins = hud->PlayerResourceContainer->_CoinAmount->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(coins, nullptr);
        EXPECT_FALSE(coins->text().empty());
        const PixelRect coinBox = Box(coins->rectTransform(), height);
        EXPECT_GT(CountNear(picture, coinBox, Rgb(1, 0.9f, 0.4f), 60), 20) << "no coin figures drawn";

        PlayerView::SkillHudButton* first = skills->ButtonOfSlot(1);
        ASSERT_TRUE(first->SkillInstance().has_value()) << "the hero has no skill in its first slot";
        press(first->Button.Get());
        phase = Phase::SkillPressed;
    });
    run.KeepGoing([&] { return phase != Phase::Done; });
    run.Execute();
    EXPECT_EQ(phase, Phase::Done) << out.str();
}

} // namespace
