/*
 * Plays the client as a person would: it reads what the screen shows and presses widgets through
 * the scripted input. Update first follows the floor ribbon, then offers the frame to the handlers
 * in a fixed order, error dialogs, title, home and dungeon dialogs, before it touches the HUD. A
 * handler that returns true claims the frame, so nothing after it clicks. The floor and death
 * counts kept along the way decide when the bot leaves the dungeon. Configure has to supply an
 * input first, as no click goes through without one.
 */
#include "main/dungeon_run/PlayerBot.h"

#include <charconv>
#include <optional>
#include <string>
#include <typeindex>

#include "app/scenes/home/HomeHudController.h"
#include "app/title/TitleLogoTask.h"
#include "app/title/TitleMenus.h"
#include "app/title/TitleNoticeTask.h"
#include "app/title/TitleSplashLogoTask.h"
#include "app/title/TitleTaskManager.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"
#include "dungeon_view/hud/screens/DungeonDeadMenus.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "dungeon_view/hud/widgets/UIBoxes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"
#include "ui/IModalMenuSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"

namespace Headless {

namespace {

// Frames between two clicks: the screen answers a click within a frame or two.
constexpr int CLICK_COOLDOWN_FRAMES = 3;
// The title of the update's size dialog.
constexpr const char* DOWNLOAD_DIALOG_TITLE = "データダウンロード";

PlayerView::DungeonHud* Hud() {
    PlayerView::PlayerViewContext* context = PlayerView::PlayerViewContext::Current();
    return context ? context->DungeonHud() : nullptr;
}

// Accepts null, so callers can pass a reference's raw pointer unchecked. An inactive parent hides
// the widget too.
bool Shown(const engine::Component* widget) {
    return widget && widget->gameObject() && widget->gameObject()->activeInHierarchy();
}

// A ribbon icon's number; boss floors show a picture instead.
std::optional<int> NumberOn(const engine::Ref<PlayerView::AreaProgressContent>& icon) {
    if (!icon || !Shown(icon.Get()) || !icon->_areaCount) return std::nullopt;
    const std::string& text = icon->_areaCount->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12F" and an empty text give nothing.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The floor the ribbon shows in its middle, read from it or its neighbours.
std::optional<int> ShownFloor(const PlayerView::FloorProgressionRibbon* ribbon) {
    if (!ribbon || ribbon->FloorIconList.size() < 3) return std::nullopt;
    if (auto middle = NumberOn(ribbon->FloorIconList[1])) return middle;
    // With a picture in the middle, a 9 before it gives floor 10, and so does an 11 after it.
    if (auto before = NumberOn(ribbon->FloorIconList[0])) return *before + 1;
    if (auto after = NumberOn(ribbon->FloorIconList[2])) return *after - 1;
    return std::nullopt;
}

template <class T> T* Found(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// A splash's or the notice's picture while it is on screen.
template <class TTask> const engine::Component* ShownPicture(const engine::Ref<TTask>& task) {
    const TTask* t = task.Get();
    // A completed task's picture no longer counts, even if its object is still active.
    return t && !t->IsCompleted() && Shown(t->_image.Get()) ? t->_image.Get() : nullptr;
}

// The stack's menu of that class, when it is the one shown and still.
template <class TMenu> TMenu* OnStack(AppPlayerView::IMenuSystem* menus) {
    TMenu* menu = menus ? menus->GetMenu<TMenu>() : nullptr;
    return menu && menu->IsActive() && !menus->InTransition() ? menu : nullptr;
}

// Finds the menu by its directory name, so that two names can share one class, as the death menus
// do. The cast gives null for a menu of another class.
template <class TMenu> TMenu* Showing(AppPlayerView::IMenuSystem* menus, const std::string& name) {
    const std::optional<std::type_index> type = PlayerView::HudScreenDirectory::Find(name);
    AppPlayerView::Menu* menu = menus && type ? menus->GetMenu(*type) : nullptr;
    auto* typed = dynamic_cast<TMenu*>(menu);
    return typed && typed->IsActive() && !typed->InTransition() ? typed : nullptr;
}

} // namespace

void PlayerBot::Configure(Settings settings, std::shared_ptr<engine::ScriptedInputSource> input) {
    m_settings = settings;
    m_input = std::move(input);
}

// True means the click was handed to the input, not that the screen has reacted. A refused click
// starts no cooldown, so the caller may try another widget in the same frame.
bool PlayerBot::Click(const engine::Component* widget) {
    if (!m_input || !Shown(widget)) return false;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return false;
    // What is on screen now: the layout of this frame.
    engine->Ui().RunPass();
    const auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    m_input->Click(rect->screenCenter());
    m_cooldown = CLICK_COOLDOWN_FRAMES;
    return true;
}

void PlayerBot::Update() {
    // Runs before the cooldown check, so a floor change is noticed and timed even while clicks are
    // held back.
    FollowTheRibbon();
    if (m_cooldown > 0) {
        --m_cooldown;
        return;
    }
    if (AnswerErrorDialogs() || PlayTitle() || PlayHome() || AnswerDialogs()) return;
    PlayerView::DungeonHud* hud = Hud();
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    if (!hud || !hud->CanClicked() || (menus && menus->IsShowMenu())) return;
    if (WantsToGoHome()) {
        // Once yes has been said the button is left alone, but the return still keeps the bot from
        // starting a boss or opening a chest on its way out.
        if (!m_saidYes && Click(hud->RetireButton.Get())) ++m_backHomeClicks;
        return;
    }
    if (Click(hud->BossChallengeButton.Get())) {
        ++m_bossClicks;
        return;
    }
    // Reached only when the boss button could not be clicked, so the boss goes before the chest.
    if (hud->ChestBox && hud->ChestBox->_SceneObject && hud->ChestBox->_SceneObject->activeInHierarchy() &&
        Click(hud->ChestBox->Button()))
        ++m_chestClicks;
}

bool PlayerBot::AnswerErrorDialogs() {
    AppPlayerView::IModalMenuSystem* modal = AppPlayerView::Binder::ModalMenuSystem();
    AppPlayerView::ModalMenu* shown = modal ? modal->CurrentModalMenu() : nullptr;
    if (!shown || !shown->IsActive() || shown->InTransition()) return false;
    if (auto* retry = dynamic_cast<AppPlayerView::ConfirmMenu*>(shown)) {
        // With retries set to 2, the first two questions get OK and the third gets Cancel. Only a
        // click that went through uses up a retry.
        const bool again = m_retriesAnswered < m_settings.retries;
        if (Click(again ? retry->OkayButton() : retry->CancelButton()) && again) ++m_retriesAnswered;
        // Claimed even if the click was refused, so that no later handler clicks behind the
        // dialog.
        return true;
    }
    if (auto* message = dynamic_cast<AppPlayerView::CommonButtonMessageMenu*>(shown)) {
        Click(message->OkButton());
        return true;
    }
    if (auto* message = dynamic_cast<AppPlayerView::CommonMessageMenu*>(shown)) {
        Click(message->CloseButton());
        return true;
    }
    if (auto* maintenance = dynamic_cast<AppPlayerView::MaintenanceMenu*>(shown)) {
        Click(maintenance->ConfirmButton());
        return true;
    }
    return false;
}

bool PlayerBot::PlayTitle() {
    App::TitleTaskManager* title = Found<App::TitleTaskManager>("Canvas/TitleTaskManager");
    if (!title) return false;
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    // The comma drops the click's result: the frame is claimed whether or not the button could be
    // pressed yet.
    if (auto* terms = OnStack<AppPlayerView::TitleAgreementMenu>(menus)) return Click(terms->AgreeButton()), true;
    if (auto* dialog = OnStack<AppPlayerView::CommonButtonMessageMenu>(menus)) {
        // The update's size is confirmed; any other message here (the app must be updated,
        // say) has no way on for a player who cannot leave the game.
        const std::string title = dialog->TitleText() ? dialog->TitleText()->text() : std::string();
        if (title == DOWNLOAD_DIALOG_TITLE)
            Click(dialog->OkButton());
        else if (m_problem.empty())
            m_problem = "the title stopped at the message \"" + title + "\"";
        return true;
    }
    for (const engine::Component* picture :
         {ShownPicture(title->_titleSplashLogoTask1), ShownPicture(title->_titleSplashLogoTask2),
          ShownPicture(title->_titleNoticeTask)})
        if (picture) return Click(picture), true;
    const App::TitleLogoTask* logo = title->_titleLogoTask.Get();
    // The logo waits until no menu is shown, since a dialog has to be answered first.
    if (logo && logo->_button && logo->_button->interactable() && !(menus && menus->IsShowMenu()))
        return Click(logo->_button.Get()), true;
    return false;
}

bool PlayerBot::PlayHome() {
    App::HomeHudController* home = Found<App::HomeHudController>(App::HomeHudController::OBJECT_NAME);
    // While the home screen exists the frame is claimed even with nothing to do: buttons not there
    // yet, a challenge already begun, or a problem noted.
    if (!home || m_challenged || home->IsChallenging() || home->DungeonButtons().empty() || !m_problem.empty())
        return home != nullptr;
    // An id of 0 or less keeps the current loadout. Otherwise the dungeon is clicked only in a
    // later update, once the screen reports the wanted loadout as chosen.
    if (m_settings.mysetId > 0 && home->ChosenMysetId() != m_settings.mysetId) {
        if (!Click(home->MysetButtonFor(m_settings.mysetId)))
            m_problem = "the account has no loadout " + std::to_string(m_settings.mysetId);
        return true;
    }
    m_challenged = Click(home->ButtonFor(m_settings.dungeonId));
    if (!m_challenged) m_problem = "the home screen offers no dungeon " + std::to_string(m_settings.dungeonId);
    return true;
}

bool PlayerBot::AnswerDialogs() {
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    if (!menus) return false;
    // The death menu: give up (the floor starts again).
    auto* dead = Showing<AppPlayerView::DungeonDeadMenuStandIn>(menus, "NormalDungeonDeadMenu");
    if (!dead) dead = Showing<AppPlayerView::DungeonDeadMenuStandIn>(menus, "NightmareDungeonDeadMenu");
    if (dead && !dead->Sending()) {
        // The menu stays up for many frames, so the flag makes one appearance count as one death.
        if (!m_deathMenuSeen) ++m_deathsOnFloor;
        m_deathMenuSeen = true;
        if (Click(dead->GiveUpButton.Get())) ++m_giveUpClicks;
        return true;
    }
    if (!dead) m_deathMenuSeen = false;
    // The back-home question, asked after the button: yes.
    auto* question = menus->GetMenu<AppPlayerView::ConfirmMenu>();
    // Yes is given once, and only while the bot itself wants to leave.
    if (question && question->IsActive() && !question->InTransition() && WantsToGoHome() && !m_saidYes) {
        if (Click(question->OkayButton())) m_saidYes = true;
        return true;
    }
    // A death menu that is still sending its answer holds the frame, keeping the HUD untouched.
    return dead != nullptr;
}

void PlayerBot::FollowTheRibbon() {
    PlayerView::DungeonHud* hud = Hud();
    const std::optional<int> floor = ShownFloor(hud ? hud->FloorProgressionRibbonWidget.Get() : nullptr);
    // With no readable number the last known floor stands and its time keeps running.
    if (!floor) return;
    // Zero means no floor seen yet. The first one is a starting point, not a clear: starting on 5,
    // the count becomes 1 when 6 appears.
    if (m_shownFloor == 0) {
        m_firstFloor = *floor;
        m_shownFloor = *floor;
        m_floorShownSince = engine::Time::time();
        return;
    }
    if (*floor == m_shownFloor) return;
    if (*floor > m_shownFloor) ++m_floorsCleared;
    m_shownFloor = *floor;
    // Deaths and time are counted per floor, so both restart on any change of floor.
    m_deathsOnFloor = 0;
    m_floorShownSince = engine::Time::time();
}

bool PlayerBot::WantsToGoHome() const {
    // Any one limit is enough. The time limit is skipped until a floor has been seen, because its
    // start time is not set before that.
    return m_floorsCleared >= m_settings.floorsToClear || m_deathsOnFloor >= m_settings.deathsBeforeGoingHome ||
           (m_shownFloor != 0 && engine::Time::time() - m_floorShownSince >= m_settings.floorTimeLimitSeconds);
}

} // namespace Headless
