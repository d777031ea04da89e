/*
 * Registers the templates of two death screens with two buttons each and turns the pressed button
 * into a server request. A press goes through the shared Press, which locks both buttons before
 * the screen's own Choose sends the request; a failed request unlocks them through Answered. On
 * success the normal screen queues a revive or a dungeon reload and closes itself, while the
 * nightmare screen loads the home scene whichever button was pressed.
 */
#include "dungeon_view/hud/screens/DungeonDeadMenus.h"

#include <memory>
#include <string>
#include <typeindex>

#include "app/config/ConfigGameplay.h"
#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/Templates.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "server/api/dungeon/DungeonDeathApi.h"
#include "ui/Binder.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuTemplateKit.h"

namespace AppPlayerView {

namespace {

// The directory entry is written last and doubles as the guard, so a repeated call returns at
// once. The stored builder copies the name but keeps the three texts as bare pointers; pass string
// literals or other text that outlives the template.
template <class T> void RegisterDeadMenu(const char* title, const char* revive, const char* giveUp) {
    const std::string name(T::TemplateName());
    if (PlayerView::HudScreenDirectory::Find(name)) return;
    MenuClassRegistry::Register<T>();
    const std::string path = MenuClassRegistry::PathOf<T>();
    if (!engine::Templates::Has(path))
        engine::Templates::Register(path, [name, title, revive, giveUp](engine::Transform* parent) {
            engine::GameObject* root = MenuTemplateKit::ScreenRoot(name, parent);
            MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Background", root), {0.12f, 0.04f, 0.05f, 0.9f});
            engine::Text* titleText = MenuTemplateKit::Label(
                MenuTemplateKit::Placed("Title", root, {0.5f, 0.5f}, {0, 240}, {700, 120}), title, 44, {1, 1, 1, 1});
            engine::Button* reviveButton = MenuTemplateKit::LabelledButton("ReviveButton", root, {0.5f, 0.5f}, {0, 0},
                                                                           {420, 110}, revive, {0.85f, 0.6f, 0.15f, 1});
            engine::Button* giveUpButton = MenuTemplateKit::LabelledButton(
                "GiveUpButton", root, {0.5f, 0.5f}, {0, -180}, {420, 110}, giveUp, {0.35f, 0.38f, 0.45f, 1});
            T* screen = root->AddComponent<T>();
            screen->Title = titleText;
            screen->ReviveButton = reviveButton;
            screen->GiveUpButton = giveUpButton;
            return MenuTemplateKit::Finish(root);
        });
    PlayerView::HudScreenDirectory::Register(name, std::type_index(typeid(T)));
}

} // namespace

// The flag handed to Choose is true for the revive button, which the nightmare screen uses for its
// ticket, and false for the other.
void DungeonDeadMenuStandIn::OnAwake() {
    if (ReviveButton) ReviveButton->onClick().AddListener([this] { Press(true); }, this);
    if (GiveUpButton) GiveUpButton->onClick().AddListener([this] { Press(false); }, this);
}

engine::Routine DungeonDeadMenuStandIn::OnPreShowRoutine(std::any) {
    // A successful answer never unlocks the buttons, so without this a screen shown a second time
    // would ignore every press.
    Answered();
    co_return;
}

void DungeonDeadMenuStandIn::Press(bool first) {
    // The lock is set before Choose sends anything, so further presses are ignored until the
    // request fails or the screen is shown again.
    if (m_sending) return;
    m_sending = true;
    if (ReviveButton) ReviveButton->SetInteractable(false);
    if (GiveUpButton) GiveUpButton->SetInteractable(false);
    Choose(first);
}

void DungeonDeadMenuStandIn::Answered() {
    m_sending = false;
    if (ReviveButton) ReviveButton->SetInteractable(true);
    if (GiveUpButton) GiveUpButton->SetInteractable(true);
}

void NormalDungeonDeadMenu::Choose(bool revive) {
    Api::DungeonDeathApi api(revive);
    engine::Ref<NormalDungeonDeadMenu> self = this;
    // The answer comes on a later frame, maybe after the screen is gone.
    api.SetSucceededAction([self, revive](const std::shared_ptr<Api::Response>&) {
        // The transition is queued even if the screen is already gone; only closing the menu needs
        // the screen itself.
        if (PlayerView::ITransitionSystem* transitions = PlayerView::Binder::TransitionSystem()) {
            if (revive)
                transitions->enqueueRevivePrimaryPlayerCharacter(
                    App::ConfigGameplay::DEFAULT_NORMALIZED_HP_AFTER_REVIVE);
            else
                transitions->enqueueDungeonReload();
        }
        if (NormalDungeonDeadMenu* menu = self.Get()) menu->CloseMenu();
    });
    api.SetFailedAction([self](int32_t) {
        if (NormalDungeonDeadMenu* menu = self.Get()) menu->Answered();
    });
    api.Request();
}

void NightmareDungeonDeadMenu::Choose(bool useTicket) {
    GameLogic::ActiveDungeon* run = PlayerView::ViewLookup::CurrentRun();
    // Without a current run the request reports floor 1.
    Api::DungeonBackHomeApi api(run ? run->Floor() : 1, true, useTicket);
    engine::Ref<NightmareDungeonDeadMenu> self = this;
    // This handler captures nothing because it never touches the screen. The interrupt data is
    // deleted only here, after the server has accepted, so a failed request leaves it in place and
    // the player can choose again.
    api.SetSucceededAction([](const std::shared_ptr<Api::Response>&) {
        if (auto* transition = Binder::DungeonTransitionController()) transition->StartTransition(false);
        if (auto* store = GameLogic::Binder::DungeonInterruptSystem()) store->DeleteDungeonInterruptData();
        if (auto* scenes = App::Binder::SceneSystem()) scenes->LoadScene(App::Scene::Home, {});
    });
    api.SetFailedAction([self](int32_t) {
        if (NightmareDungeonDeadMenu* menu = self.Get()) menu->Answered();
    });
    api.Request();
}

namespace DungeonDeadMenus {
// The button texts follow Choose's flag: first the text for true, then the text for false.
void RegisterAll() {
    RegisterDeadMenu<NormalDungeonDeadMenu>("力尽きた…", "復活する", "あきらめる");
    RegisterDeadMenu<NightmareDungeonDeadMenu>("力尽きた…", "チケットを使う", "帰還する");
}
} // namespace DungeonDeadMenus

} // namespace AppPlayerView
