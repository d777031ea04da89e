/*
 * Gives menu tests a working menu stack and modal layer, a few small screens to open on them, and
 * a log of menu events. The fixture registers templates and binds its services first, then creates
 * the two systems, so that what they look up is already there. A test opens a screen, lets
 * Settle() run frames until nothing moves, and reads the results from the screen's counters, the
 * event log or the recorders. The binders are static, so the destructor clears them for the next
 * test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "support/UiFixture.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/RecordingSound.h"
#include "ui/menus/EntryMenu.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/MenuTemplateKit.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/standins/StandIns.h"

namespace menu_test {

// A plain screen: optional "Content" (animated show and hide), a close button, a counter of
// its hooks, and switches that make its show fail or refuse to start.
class PlainMenu : public AppPlayerView::Menu {
public:
    // Found through the concrete type: a derived screen hides it with its own. The name also
    // becomes the root object's name and so appears in the event log.
    static constexpr std::string_view TemplateName() { return "PlainMenu"; }
    int refreshes = 0;
    // One entry per OnUpdate call, holding the time step it was given.
    std::vector<float> updates;
    std::vector<std::string> parameters;
    bool canStart = true;

    bool CanStartShowRoutine() const override { return canStart; }

protected:
    void OnRefresh() override { ++refreshes; }
    void OnUpdate(float dt) override { updates.push_back(dt); }
    // Reads the parameter before awaiting the base class, whose routine takes it over. The text
    // pointer refers into the parameter and must not be used after the move.
    engine::Routine OnPreShowRoutine(std::any parameter) override {
        const std::string* text = ParameterAs<std::string>(parameter);
        // Checked after ParameterAs, since a value of the wrong type fails the transition there.
        // Leaving at this point keeps the bad parameter out of the list.
        if (TransitionFailed()) co_return;
        // A missing parameter is recorded as an empty string, so the length of the list counts the
        // shows that got this far.
        parameters.push_back(text ? *text : "");
        co_await Menu::OnPreShowRoutine(std::move(parameter));
    }
};
// Another class of the same shape, without content (no animation).
class FlatMenu final : public PlainMenu {
public:
    static constexpr std::string_view TemplateName() { return "FlatMenu"; }
};
// A modal dialog that is not one of the common four.
class PlainModal final : public AppPlayerView::ModalMenu {
public:
    static constexpr std::string_view TemplateName() { return "PlainModal"; }
};
// An entry screen: its parameter has one type.
class NumberMenu final : public AppPlayerView::EntryMenu<int> {
public:
    static constexpr std::string_view TemplateName() { return "NumberMenu"; }
    std::vector<int> entries;

protected:
    engine::Routine OnPreShowRoutine(const int* entry) override {
        // A null entry means that no parameter was given and is stored as -1, so tests should not
        // pass -1 as a real value.
        entries.push_back(entry ? *entry : -1);
        co_return;
    }
};

// Registers the class and a builder for its template. The builder runs later, whenever a screen is
// made, so it keeps its own copy of withContent.
template <class T> void RegisterScreen(bool withContent) {
    AppPlayerView::MenuClassRegistry::Register<T>();
    engine::Templates::Register(
        AppPlayerView::MenuClassRegistry::PathOf<T>(), [withContent](engine::Transform* parent) {
            using Kit = AppPlayerView::MenuTemplateKit;
            engine::GameObject* root = Kit::ScreenRoot(std::string(T::TemplateName()), parent);
            Kit::Fill(Kit::Stretched("Background", root), {0.2f, 0.3f, 0.4f, 1});
            engine::GameObject* holder = root;
            // Inset by 100 at the sides and 300 at the top and bottom. The close button goes
            // inside this holder and so moves with the content's animation; without content it
            // hangs on the root.
            if (withContent) holder = Kit::Stretched("Content", root, {100, 300}, {-100, -300})->gameObject();
            auto* menu = root->AddComponent<T>();
            menu->SetCloseButton(Kit::LabelledButton("CloseButton", holder, {0.5f, 0}, {0, 80}, {240, 90}, "閉じる",
                                                     {0.3f, 0.3f, 0.3f, 1}));
            // Finish comes last, when the whole tree and the menu component are in place.
            return Kit::Finish(root);
        });
}

// Every menu event as one line of text, with the screens' object names ("-" for none).
class MenuEventLog {
public:
    // The callbacks keep this object's address and are never unsubscribed, so the log must neither
    // move nor be used with a bus that goes on raising events after it is gone.
    explicit MenuEventLog(AppPlayerView::IEventBus& bus) {
        // Resolved when the event is raised. A screen passed as null, for instance because it was
        // destroyed meanwhile, is logged as "-".
        auto name = [](AppPlayerView::Menu* m) { return m ? m->gameObject()->name() : std::string("-"); };
        bus.OnMenuChangeStarted().Subscribe(
            [this, name](auto* s, auto* t) { lines.push_back("ChangeStarted(" + name(s) + "," + name(t) + ")"); });
        bus.OnMenuChanged().Subscribe(
            [this, name](auto* s, auto* t) { lines.push_back("Changed(" + name(s) + "," + name(t) + ")"); });
        bus.OnMenuHideCompleted().Subscribe(
            [this, name](auto* s) { lines.push_back("HideCompleted(" + name(s) + ")"); });
        bus.OnMenuShowStarted().Subscribe([this, name](auto* s) { lines.push_back("ShowStarted(" + name(s) + ")"); });
        bus.OnMenuShowCompleted().Subscribe(
            [this, name](auto* s) { lines.push_back("ShowCompleted(" + name(s) + ")"); });
    }
    std::vector<std::string> lines;
};

// The menu layer's two services, its event bus and the dialog templates, on a UI fixture with
// a recording sound system and a recording scene system.
class MenuFixture : public ::testing::Test, public UiFixture {
protected:
    // Templates, binders and the log come before the two systems, so nothing the systems do on
    // creation is missed. No App event bus is bound here; a test that needs one has to bind it and
    // enable the menu system again.
    MenuFixture() {
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::RegisterStandInTemplates();
        RegisterScreen<PlainMenu>(true);
        RegisterScreen<FlatMenu>(false);
        RegisterScreen<PlainModal>(true);
        RegisterScreen<NumberMenu>(false);
        AppPlayerView::Binder::SetEventBus(bus);
        App::Binder::SetSoundSystem(sound);
        App::Binder::SetSceneSystem(scenes);
        events = std::make_unique<MenuEventLog>(*bus);
        engine::GameObject* stackObject = engine::GameObject::Create("MenuSystem");
        menus = stackObject->AddComponent<AppPlayerView::MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<AppPlayerView::ModalMenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        AppPlayerView::Binder::SetModalMenuSystem(modal);
    }
    // Runs before the members and the UiFixture base are destroyed, so the binders let go while
    // the systems they point to still exist.
    ~MenuFixture() override {
        AppPlayerView::Binder::ClearAll();
        App::Binder::ClearAll();
    }

    // Frames until the menu stack and the modal layer are at rest (at most two seconds).
    void Settle() {
        // AnyHiding() is needed because a closing screen has already left its stack, and then
        // neither system reports a transition. Running out of frames is not reported, so tests
        // check the state afterwards.
        for (int i = 0; i < 60 && (menus->InTransition() || modal->InTransition() || AnyHiding()); ++i) Frame();
    }
    // Searches all engine objects, since a hiding screen may be in neither the stack nor the modal
    // slot.
    bool AnyHiding() const {
        for (auto* m : engine::Engine::Current()->AllObjects())
            if (auto* menu = m->GetComponent<AppPlayerView::Menu>(); menu && menu->InTransition()) return true;
        return false;
    }
    // Returns null if the stack refuses the request. The parameter is a string, even when empty,
    // so this does not suit a screen with another entry type such as NumberMenu.
    template <class T> T* Open(std::string parameter = "") {
        T* screen = menus->TransitionToMenu<T>(std::move(parameter));
        Settle();
        return screen;
    }
    engine::Button* CloseButtonOf(AppPlayerView::Menu* menu) { return menu ? menu->CloseButton() : nullptr; }

    // Created by initialisers, so the bus and the recorders exist when the constructor body binds
    // them.
    std::shared_ptr<AppPlayerView::EventBus> bus = std::make_shared<AppPlayerView::EventBus>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<App::RecordingSceneSystem> scenes = std::make_shared<App::RecordingSceneSystem>();
    std::unique_ptr<MenuEventLog> events;
    // Components owned by their game objects; the fixture just points to them.
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
};

} // namespace menu_test
