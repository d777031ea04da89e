/*
 * Shows dialogs one at a time, each request running as its own routine. ModalRoutine waits for the
 * slot, takes the dialog from the cache or its template, then runs its pre-show and show;
 * PopModalMenu empties the slot and then runs the hide. m_isTransition and m_modalMenu act
 * together as the lock: a request goes on only when both are clear. Dialogs are held through
 * handles that read null once destroyed, so they are checked again after a wait.
 */
#include "ui/menus/ModalMenuSystem.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "ui/Binder.h"
#include "ui/menus/MenuSystem.h"

namespace AppPlayerView {

namespace {
// Calls its function when the scope ends, which covers each co_return of a coroutine and also the
// destruction of a suspended one.
template <class F> struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F> OnExit(F) -> OnExit<F>;
} // namespace

void ModalMenuSystem::Awake() { m_modalMenusRoot = transform(); }

bool ModalMenuSystem::IsPause() const { return m_modalMenu.Get() != nullptr || m_isTransition; }

ModalMenu* ModalMenuSystem::GetModalMenu(std::type_index menuClass) const {
    // The cache is keyed by the registered screen class; a class without an entry is looked up
    // under its own type.
    const auto entry = MenuClassRegistry::Find(menuClass);
    const std::type_index screenClass = entry ? entry->screenClass : menuClass;
    for (const CachedMenu& cached : m_cachedModalMenus)
        if (cached.screenClass == screenClass) return cached.menu.Get();
    return nullptr;
}

ModalMenu* ModalMenuSystem::GetOrCreateMenu(std::type_index menuClass) {
    if (ModalMenu* cached = GetModalMenu(menuClass)) return cached;
    const auto entry = MenuClassRegistry::Find(menuClass);
    if (!entry) {
        engine::Log::Error(fmt::format("ModalMenuSystem: no dialog class is known for {}", menuClass.name()));
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(entry->templatePath, m_modalMenusRoot.Get());
    ModalMenu* menu = go ? go->GetComponent<ModalMenu>() : nullptr;
    if (!menu) {
        if (go) {
            engine::Log::Error("ModalMenuSystem: the template " + entry->templatePath + " has no modal dialog");
            engine::GameObject::Destroy(go);
        }
        return nullptr;
    }
    // An entry whose dialog was destroyed also reads as null above, so the stale one is dropped
    // here to keep one entry per class.
    std::erase_if(m_cachedModalMenus, [&](const CachedMenu& c) { return c.screenClass == entry->screenClass; });
    menu->Initialize(CANVAS_MINIMUN_ORDER);
    m_cachedModalMenus.push_back({entry->screenClass, engine::Ref<ModalMenu>(menu)});
    return menu;
}

void ModalMenuSystem::TransitionToModalMenu(std::type_index menuClass, std::any parameter) {
    StartRoutine(ModalRoutine(menuClass, std::move(parameter)));
}

engine::Routine ModalMenuSystem::ModalRoutine(std::type_index menuClass, std::any parameter) {
    // A request that has taken its turn holds the others back until its dialog is in the slot
    // and shown, so that two requests never share the slot.
    while (m_modalMenu || m_isTransition) co_await engine::NextFrame{};
    // Taken in the same step as the check above, with no wait between them, so no other waiting
    // request can slip in.
    m_isTransition = true;
    bool shown = false;
    // The guard reads shown by reference; shown is declared first and therefore outlives it.
    OnExit turn{[this, &shown] {
        m_isTransition = false;
        // A dialog that could not be shown does not hold the slot (nor the pause).
        if (!shown) m_modalMenu.Reset();
    }};
    // Closing frees the slot before the hide has ended, so the same cached dialog may still be
    // active here. It is looked up again after each frame because it can be destroyed during the
    // wait.
    for (ModalMenu* cached = GetModalMenu(menuClass); cached && cached->IsActive(); cached = GetModalMenu(menuClass))
        co_await engine::NextFrame{};
    ModalMenu* dialog = GetOrCreateMenu(menuClass);
    if (!dialog) co_return;
    engine::Ref<ModalMenu> held(dialog);
    m_modalMenu = held;
    if (IEventBus* bus = Binder::EventBus()) bus->MenuShowStarted(dialog);
    bool completed = false;
    engine::Routine preShow = dialog->PreShowRoutine(parameter);
    co_await RunScreenRoutine(dialog, std::move(preShow), completed);
    // A null handle means the dialog was destroyed during its routine; completed stays false when
    // the routine stopped early.
    if (!held || !completed || held->TransitionFailed()) {
        engine::Log::Error("ModalMenuSystem: a dialog's pre-show failed; it stays hidden");
        if (held) held->AbandonTransition();
        co_return;
    }
    held->Refresh();
    if (engine::Canvas* canvas = held->Canvas()) canvas->SetSortingOrder(CANVAS_MINIMUN_ORDER);
    engine::Routine show = held->ShowRoutine(parameter);
    co_await RunScreenRoutine(held.Get(), std::move(show), completed);
    if (!held || !completed || held->TransitionFailed()) {
        engine::Log::Error("ModalMenuSystem: a dialog's show failed; it stays hidden");
        if (held) held->AbandonTransition();
        co_return;
    }
    // From here the guard leaves the dialog in the slot. The transition flag drops before the
    // event, so listeners already see the transition as over.
    shown = true;
    m_isTransition = false;
    if (IEventBus* bus = Binder::EventBus(); bus && !m_shuttingDown) bus->MenuShowCompleted(held.Get());
}

void ModalMenuSystem::ReturnToPreviousModalMenu() { StartRoutine(PopModalMenu()); }

engine::Routine ModalMenuSystem::PopModalMenu() {
    // The copy keeps hold of the dialog after the slot is emptied. A second close finds the slot
    // empty and ends at once.
    engine::Ref<ModalMenu> closed = m_modalMenu;
    if (!closed) co_return;
    // The slot is free at once, before the hide.
    m_modalMenu.Reset();
    bool completed = false;
    engine::Routine hide = closed->HideRoutine();
    co_await RunScreenRoutine(closed.Get(), std::move(hide), completed);
    if (ModalMenu* screen = closed.Get(); screen && !completed) screen->AbandonTransition();
    if (m_shuttingDown) co_return;
    // Raised even when the dialog was destroyed during its hide; the argument is then null.
    if (IEventBus* bus = Binder::EventBus()) bus->MenuHideCompleted(closed.Get());
}

void ModalMenuSystem::DeleteAll() {
    for (const CachedMenu& cached : m_cachedModalMenus)
        if (ModalMenu* menu = cached.menu.Get()) engine::GameObject::Destroy(menu->gameObject());
    m_cachedModalMenus.clear();
}

} // namespace AppPlayerView
