#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Component;
class ScriptedInputSource;
} // namespace engine

namespace Headless {

// Plays a run the way a person at the screen does, and only so: it reads the HUD's and the
// dialogs' widgets and clicks their buttons at their place on screen through the event system.
// It summons the boss when the ribbon offers the button, opens the chest box when it holds
// chests, gives up on the death menu (the sample data has no revive item), and presses the
// back-home button once the floors asked for are cleared, after repeated deaths on one floor,
// or when a floor takes too long, and says yes to the question.
class PlayerBot final : public engine::Component {
public:
    struct Settings {
        int floorsToClear = 10;
        // Deaths on one floor after which the back-home button is pressed.
        int deathsBeforeGoingHome = 3;
        // Game time a floor may take before the back-home button is pressed (a floor whose
        // monsters never come cannot be cleared).
        double floorTimeLimitSeconds = 1800;
    };

    void Configure(Settings settings, std::shared_ptr<engine::ScriptedInputSource> input);

    // Floors the ribbon moved on from since the first it showed.
    int FloorsCleared() const { return m_floorsCleared; }
    // The back-home question was answered yes.
    bool AskedToGoHome() const { return m_saidYes; }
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
    int m_bossClicks = 0;
    int m_chestClicks = 0;
    int m_giveUpClicks = 0;
    int m_backHomeClicks = 0;
};

} // namespace Headless
