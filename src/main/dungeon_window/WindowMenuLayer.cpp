/*
 * Fills global Binder slots that the HUD needs in the window, testing first whether a service is
 * already bound. It also installs a transition state that passes the boss button's question on to
 * the run driver, and a scene system that records a request for Home instead of loading it. The
 * destructor takes back the transition state alone; the other bindings stay.
 */
#include "main/dungeon_window/WindowMenuLayer.h"

#include <memory>

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "dungeon_view/hud/ITransitionState.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "main/dungeon_run/RunDriver.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/input/InputSystem.h"
#include "ui/menus/AppPlayerViewContext.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/standins/StandIns.h"

namespace Windowed {

namespace {

// The object has to survive scene loads, because the Binder is handed a pointer to its component.
template <class T> T* Persistent(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<T>();
}

// The boss button waits while the run driver plays a transition that must not be interrupted.
class DriverTransitions final : public PlayerView::ITransitionState {
public:
    explicit DriverTransitions(engine::Engine& engine) : m_engine(engine) {}
    bool InCriticalTransition() const override {
        // Looked up anew on each call, so no pointer to a driver is held; with no driver present
        // the answer is false.
        const Headless::RunDriver* driver = m_engine.FindObjectOfType<Headless::RunDriver>();
        return driver && driver->InCriticalTransition();
    }

private:
    engine::Engine& m_engine;
};

} // namespace

class WindowMenuLayer::Scenes final : public App::ISceneSystem {
public:
    // The flag stays set once Home was asked for; a later request for another scene does not clear
    // it.
    void LoadScene(App::Scene scene, std::any) override { homeRequested = homeRequested || scene == App::Scene::Home; }
    bool homeRequested = false;
};

WindowMenuLayer::WindowMenuLayer(engine::Engine& engine) {
    using AppPlayerView::Binder;
    if (!Binder::EventBus()) Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
    // The menu slot decides for both: the modal system is made and bound only together with the
    // menu system. The templates are registered before the two components are created.
    if (!Binder::MenuSystem()) {
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::RegisterStandInTemplates();
        Binder::SetMenuSystem(Persistent<AppPlayerView::MenuSystem>("MenuSystem"));
        Binder::SetModalMenuSystem(Persistent<AppPlayerView::ModalMenuSystem>("ModalMenuSystem"));
    }
    if (!Binder::InputSystem()) {
        if (!engine::Templates::Has(AppPlayerView::AppPlayerViewContext::INPUT_SYSTEM_TEMPLATE))
            AppPlayerView::InputSystem::RegisterTemplate();
        if (engine::GameObject* go =
                engine::Templates::Instantiate(AppPlayerView::AppPlayerViewContext::INPUT_SYSTEM_TEMPLATE)) {
            engine::GameObject::DontDestroyOnLoad(go);
            Binder::SetInputSystem(go->GetComponent<AppPlayerView::InputSystem>());
        }
    }
    // m_scenes stays null when a scene system is already bound, and HomeRequested then returns
    // false.
    if (!App::Binder::SceneSystem()) {
        m_scenes = std::make_shared<Scenes>();
        App::Binder::SetSceneSystem(m_scenes);
    }
    auto transitions = std::make_shared<DriverTransitions>(engine);
    // The lambda's copy of the shared pointer keeps the object alive after the constructor
    // returns. The engine is held by reference and must outlive it.
    PlayerView::PlayerViewContext::SetTransitionStandIn([transitions] { return transitions.get(); });
}

WindowMenuLayer::~WindowMenuLayer() { PlayerView::PlayerViewContext::SetTransitionStandIn(nullptr); }

bool WindowMenuLayer::HomeRequested() const { return m_scenes && m_scenes->homeRequested; }

} // namespace Windowed
