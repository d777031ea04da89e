#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Component;
class ScriptedInputSource;
} // namespace engine

namespace Headless {

// Plays the client the way a person at the screen does, and only so: it reads the screens'
// and the dialogs' widgets and clicks their buttons at their place on screen through the event
// system. At the title it taps the splashes, the notice and touch-to-start, agrees to the terms
// and confirms a download; at home it picks the loadout and the dungeon asked for, once. In the
// dungeon it summons the boss when the ribbon offers the button, opens the chest box when it
// holds chests, gives up on the death menu (the sample data has no revive item), and presses the
// back-home button once the floors asked for are cleared, after repeated deaths on one floor, or
// when a floor takes too long, and says yes to the question. An error dialog is answered as its
// buttons allow: a retry is tried a few times, then refused; a message is closed.
class PlayerBot final : public engine::Component {
public:
    struct Settings {
        int floorsToClear = 10;
        // Deaths on one floor after which the back-home button is pressed.
        int deathsBeforeGoingHome = 3;
        // Game time a floor may take before the back-home button is pressed (a floor whose
        // monsters never come cannot be cleared).
        double floorTimeLimitSeconds = 1800;
        int32_t dungeonId = 1;
        // The loadout pressed at home before the dungeon; 0 leaves the main one.
        int32_t mysetId = 0;
        // Retry dialogs answered yes before one is answered no.
        int retries = 3;
    };

    void Configure(Settings settings, std::shared_ptr<engine::ScriptedInputSource> input);

    // Floors the ribbon moved on from since the first it showed.
    int FloorsCleared() const { return m_floorsCleared; }
    // The back-home question was answered yes.
    bool AskedToGoHome() const { return m_saidYes; }
    // The dungeon's button at home was pressed.
    bool Challenged() const { return m_challenged; }
    // Why the bot cannot do what it was asked (a dungeon or loadout home does not offer).
    const std::string& Problem() const { return m_problem; }
    // Clicks made, by what was clicked (tests).
    int BossClicks() const { return m_bossClicks; }
    int ChestClicks() const { return m_chestClicks; }
    int GiveUpClicks() const { return m_giveUpClicks; }
    int BackHomeClicks() const { return m_backHomeClicks; }

protected:
    void Update() override;

private:
    // A click at the widget's centre, when it is shown; false when it is not.
    bool Click(const engine::Component* widget);
    bool AnswerErrorDialogs();
    bool PlayTitle();
    bool PlayHome();
    bool AnswerDialogs();
    void FollowTheRibbon();
    bool WantsToGoHome() const;

    Settings m_settings;
    std::shared_ptr<engine::ScriptedInputSource> m_input;
    // Frames to let pass before the next click, so the screen can answer the last one.
    int m_cooldown = 0;
    int m_firstFloor = 0;
    int m_shownFloor = 0;
    int m_floorsCleared = 0;
    int m_deathsOnFloor = 0;
    bool m_deathMenuSeen = false;
    double m_floorShownSince = 0;
    bool m_saidYes = false;
    bool m_challenged = false;
    std::string m_problem;
    int m_retriesAnswered = 0;
    int m_bossClicks = 0;
    int m_chestClicks = 0;
    int m_giveUpClicks = 0;
    int m_backHomeClicks = 0;
};

} // namespace Headless
