/*
 * Runs the stack of screens. TransitionToMenu finds or creates the single instance of a class and
 * starts TransitionRoutine, which prepares it, shows it above the others and pushes it only once
 * the show has succeeded; PopRoutine removes the top and hides it. Screen routines run on the
 * screen itself and report whether they reached their end, so a stopped one is noticed. References
 * are read again after each wait, because a screen can be destroyed meanwhile.
 */
#include "ui/menus/MenuSystem.h"

#include <fmt/format.h>

#include <memory>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/view/Camera.h"
#include "ui/Binder.h"

namespace AppPlayerView {

namespace {

// The flag is set only when the routine runs to its end; one that is stopped leaves it false. It
// is shared because the waiting side and this routine may end in either order.
engine::Routine Track(engine::Routine routine, std::shared_ptr<bool> done) {
    co_await routine;
    *done = true;
}

IEventBus* Bus() { return Binder::EventBus(); }

// Ends a transition's routine with its closing step however the routine ends (stopped with
// its service, say), so that the stack never stays in transition.
template <class F> struct OnExit {
    F f;
    bool armed = true;
    ~OnExit() {
        if (armed) f();
    }
};
// Lets OnExit be built straight from a lambda, whose type cannot be written out.
template <class F> OnExit(F) -> OnExit<F>;

} // namespace

// Starts the routine on the screen, not on the caller, and waits for it. A null screen, a routine
// that did not start and one that was stopped all leave completed false. The reference has to stay
// valid until the wait ends, so callers pass a local of their own coroutine.
engine::Routine RunScreenRoutine(Menu* screen, engine::Routine routine, bool& completed) {
    completed = false;
    if (!screen) co_return;
    auto done = std::make_shared<bool>(false);
    engine::RoutineHandle handle = screen->StartRoutine(Track(std::move(routine), done));
    if (handle) co_await handle;
    completed = *done;
}

void MenuSystem::RegisterTemplates() {
    engine::Templates::Register(MENU_CAMERA_TEMPLATE, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("MenuCamera", parent);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(OUT_GAME_ORTHOGRAPHIC_SIZE);
        camera->SetNearClipPlane(-100);
        camera->SetFarClipPlane(100);
        return go;
    });
}

void MenuSystem::Awake() {
    m_menusRoot = transform();
    engine::GameObject* cameraObject = engine::Templates::Instantiate(MENU_CAMERA_TEMPLATE, transform());
    if (!cameraObject) {
        engine::Log::Error("MenuSystem: no menu camera template; a plain camera is used");
        cameraObject = engine::GameObject::Create("MenuCamera", transform());
    }
    engine::Camera* camera = cameraObject->GetComponent<engine::Camera>();
    // A template without a camera gets one here, so m_menuCamera is set whichever way the object
    // was made.
    if (!camera) camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetDepth(MENU_CAMERA_DEPTH);
    cameraObject->SetName("MenuCamera");
    camera->SetEnabled(true);
    m_menuCamera = camera;
}

void MenuSystem::OnEnable() {
    // This is the app's event bus, not the menu layer's, which Bus() returns.
    if (App::IEventBus* bus = App::Binder::EventBus())
        m_masterDataSubscription = bus->OnMasterDataDownloadEnd().Subscribe([this] { OnMasterDataDownloadEnd(); });
}

void MenuSystem::OnDisable() {
    if (App::IEventBus* bus = App::Binder::EventBus())
        bus->OnMasterDataDownloadEnd().Unsubscribe(m_masterDataSubscription);
    m_masterDataSubscription = 0;
}

// Routines that end after this point then raise no menu events.
void MenuSystem::OnDestroy() { m_shuttingDown = true; }

// Null for an empty stack, and also when the top screen has been destroyed but is still listed.
Menu* MenuSystem::Top() const { return m_activeMenuStack.empty() ? nullptr : m_activeMenuStack.back().Get(); }

std::vector<Menu*> MenuSystem::StackedMenus() const {
    std::vector<Menu*> out;
    out.reserve(m_activeMenuStack.size());
    for (const auto& m : m_activeMenuStack) out.push_back(m.Get());
    return out;
}

bool MenuSystem::InTransition() const {
    // The flag is needed for a show because its target joins the stack only at the end, so the
    // loop would not see it.
    if (m_transitionRunning) return true;
    for (const auto& m : m_activeMenuStack)
        if (Menu* menu = m.Get(); menu && menu->InTransition()) return true;
    return false;
}

bool MenuSystem::IsShowMenu() const { return InTransition() || !m_activeMenuStack.empty(); }

bool MenuSystem::IsPause() const { return !m_activeMenuStack.empty() || m_transitionRunning; }

// Both the request and the cache go by screen class, so an interface key and the class itself find
// the same instance. An unregistered type is compared as it is, and nothing is created here.
Menu* MenuSystem::GetMenu(std::type_index menuClass) const {
    const auto entry = MenuClassRegistry::Find(menuClass);
    const std::type_index screenClass = entry ? entry->screenClass : menuClass;
    for (const CachedMenu& cached : m_cachedMenus)
        if (cached.screenClass == screenClass) return cached.menu.Get();
    return nullptr;
}

bool MenuSystem::IsActive(std::type_index menuClass) const {
    Menu* menu = GetMenu(menuClass);
    return menu && menu->IsActive();
}

// Each failure returns null before the cache is touched, so the next request tries again.
Menu* MenuSystem::GetOrCreateMenu(std::type_index menuClass) {
    if (Menu* cached = GetMenu(menuClass)) return cached;
    const auto entry = MenuClassRegistry::Find(menuClass);
    if (!entry) {
        engine::Log::Error(fmt::format("MenuSystem: no screen class is known for {}", menuClass.name()));
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(entry->templatePath, m_menusRoot.Get());
    Menu* menu = go ? go->GetComponent<Menu>() : nullptr;
    if (!menu) {
        if (go) {
            engine::Log::Error("MenuSystem: the template " + entry->templatePath + " has no screen");
            engine::GameObject::Destroy(go);
        }
        return nullptr;
    }
    // A destroyed screen of the class may still be listed until the cache is cleared.
    std::erase_if(m_cachedMenus, [&](const CachedMenu& c) { return c.screenClass == entry->screenClass; });
    // Initialize runs once per instance, here; a cached screen shown again gets only the show
    // routines.
    menu->Initialize(MenuCamera());
    m_cachedMenus.push_back({entry->screenClass, engine::Ref<Menu>(menu)});
    return menu;
}

// Returns the target before it is visible, since the show runs on over later frames. Null means
// that a transition was running or that the screen could not be made.
Menu* MenuSystem::TransitionToMenu(std::type_index menuClass, std::any parameter) {
    if (InTransition()) {
        engine::Log::Colored("Menu transition already ongoing, skipping new TransitionToMenu()", "yellow");
        Menu* now = TransitioningToMenu();
        // For "Templates/Menu/CommonButtonMessageMenu" the last slash is at 14, so the text from
        // 15 on, "CommonButtonMessageMenu", is logged. A path without a slash is logged whole.
        const auto entry = MenuClassRegistry::Find(menuClass);
        // The class's simple name, as its template is named.
        const std::string target =
            entry ? entry->templatePath.substr(entry->templatePath.rfind('/') + 1) : std::string(menuClass.name());
        engine::Log::Colored(fmt::format("target: {0}, now: {1} ", target, now ? now->gameObject()->name() : ""),
                             "yellow");
        return nullptr;
    }
    engine::Ref<Menu> source(Top());
    Menu* target = GetOrCreateMenu(menuClass);
    if (!target) return nullptr;
    if (IEventBus* bus = Bus()) {
        bus->MenuChangeStarted(source.Get(), target);
        bus->MenuShowStarted(target);
    }
    m_transitioningToMenu = target;
    // Set before the routine starts: should the routine finish within StartRoutine, EndTransition
    // has the last word and the flag does not stay true.
    m_transitionRunning = true;
    StartRoutine(TransitionRoutine(source, engine::Ref<Menu>(target), std::move(parameter)));
    return target;
}

// The state is cleared before the events, so a listener may open the next screen at once. This
// also runs after a failed show, so MenuShowCompleted does not prove that the target is visible.
void MenuSystem::EndTransition(const engine::Ref<Menu>& source, const engine::Ref<Menu>& target) {
    m_transitioningToMenu.Reset();
    m_transitionRunning = false;
    if (m_shuttingDown) return;
    if (IEventBus* bus = Bus()) {
        bus->MenuShowCompleted(target.Get());
        bus->MenuChanged(source.Get(), target.Get());
    }
}

// The source is not hidden; the target is drawn over it. The parameter is passed to both the
// pre-show and the show, so it is not moved.
engine::Routine MenuSystem::TransitionRoutine(engine::Ref<Menu> source, engine::Ref<Menu> target, std::any parameter) {
    OnExit closing{[this, source, target] { EndTransition(source, target); }};
    // DeleteAll raises the counter. If it was 3 here and is 4 after the show, the screen belongs
    // to a cleared stack and is not pushed.
    const uint32_t generation = m_deleteGeneration;
    bool completed = false;
    Menu* screen = target.Get();
    if (screen) {
        engine::Routine preShow = screen->PreShowRoutine(parameter);
        co_await RunScreenRoutine(screen, std::move(preShow), completed);
    }
    screen = target.Get();
    if (screen && (!completed || screen->TransitionFailed())) {
        engine::Log::Error("MenuSystem: the pre-show of " + screen->gameObject()->name() + " failed; it stays hidden");
        screen->AbandonTransition();
    } else if (screen && screen->CanStartShowRoutine()) {
        // The canvas order follows the stack's depth: with two screens stacked the new one gets
        // CANVAS_MINIMUN_ORDER + 3, one above the second. A screen whose CanStartShowRoutine
        // answers false skips this branch and stays hidden and off the stack.
        screen->Refresh();
        if (engine::Canvas* canvas = screen->Canvas())
            canvas->SetSortingOrder(static_cast<int>(m_activeMenuStack.size()) + CANVAS_MINIMUN_ORDER + 1);
        engine::Routine show = screen->ShowRoutine(parameter);
        co_await RunScreenRoutine(screen, std::move(show), completed);
        screen = target.Get();
        if (screen && (!completed || screen->TransitionFailed())) {
            engine::Log::Error("MenuSystem: the show of " + screen->gameObject()->name() + " failed; it stays hidden");
            screen->AbandonTransition();
        } else if (screen && generation == m_deleteGeneration) {
            m_activeMenuStack.push_back(target);
        }
    }
}

// True means only that the closing routine was started; with an empty stack it ends without
// raising events.
bool MenuSystem::ReturnToPreviousMenu() {
    if (InTransition()) {
        engine::Log::Colored("Menu transition already ongoing, skipping new returnToPreviousMenu()", "yellow");
        return false;
    }
    StartRoutine(PopRoutine());
    return true;
}

engine::Routine MenuSystem::PopRoutine() {
    if (m_activeMenuStack.empty()) co_return;
    engine::Ref<Menu> closed = m_activeMenuStack.back();
    // Popped before the hide, so Top() already names the screen below when the events go out. The
    // closed screen stays cached for its next show.
    m_activeMenuStack.pop_back();
    bool completed = false;
    if (Menu* screen = closed.Get()) {
        engine::Routine hide = screen->HideRoutine();
        co_await RunScreenRoutine(screen, std::move(hide), completed);
    }
    // A hide that was stopped never reached its last step, so the screen is forced into the hidden
    // state here.
    if (Menu* screen = closed.Get(); screen && !completed) screen->AbandonTransition();
    if (m_shuttingDown) co_return;
    if (IEventBus* bus = Bus()) bus->MenuHideCompleted(closed.Get());
    RefreshActiveMenus();
    if (IEventBus* bus = Bus()) bus->MenuChanged(closed.Get(), Top());
}

void MenuSystem::TransitionToMenuWhenReady(std::type_index menuClass, std::any parameter) {
    StartRoutine(WhenReadyRoutine(menuClass, std::move(parameter)));
}

// Checks once a frame. There is no wait between the last check and TransitionToMenu, so of two
// waiting requests one opens first and the other waits for it. The result is dropped: a screen
// that cannot be made is not retried.
engine::Routine MenuSystem::WhenReadyRoutine(std::type_index menuClass, std::any parameter) {
    std::any held = std::move(parameter);
    while (InTransition()) co_await engine::NextFrame{};
    TransitionToMenu(menuClass, std::move(held));
}

void MenuSystem::RefreshActiveMenus() {
    // A refresh may open or close screens: walk a copy.
    const std::vector<engine::Ref<Menu>> stack = m_activeMenuStack;
    // Goes from the top screen down and skips those that are hidden or destroyed.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (Menu* menu = it->Get(); menu && menu->IsActive()) menu->Refresh();
}

// Destroys the cached screens without hide routines or menu events. Raising the generation keeps a
// show that is still running from pushing its screen onto the emptied stack.
void MenuSystem::DeleteAll() {
    for (const CachedMenu& cached : m_cachedMenus)
        if (Menu* menu = cached.menu.Get()) engine::GameObject::Destroy(menu->gameObject());
    m_cachedMenus.clear();
    m_activeMenuStack.clear();
    ++m_deleteGeneration;
}

// Puts the camera back at its parent's origin and at the size the template gives it; its other
// settings are left alone.
void MenuSystem::ApplyCameraOfOutGameSettings() {
    engine::Camera* camera = MenuCamera();
    if (!camera) return;
    camera->transform()->SetLocalPosition({0, 0, 0});
    camera->SetOrthographicSize(OUT_GAME_ORTHOGRAPHIC_SIZE);
}

} // namespace AppPlayerView
