#pragma once
#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gameplay/systems/ITimePause.h"
#include "ui/IMenuSystem.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuClassRegistry.h"
#include "engine/view/Camera.h"
#include "engine/Transform.h"

namespace AppPlayerView {

// The screens shown, the one in front last (destroyed ones read as null).
using StackMenu = std::vector<engine::Ref<Menu>>;

// The menu stack: opens a screen class on top of the screen in front, closes the screen in
// front, one transition at a time, and raises the menu events. One cached screen per class,
// made from "Templates/Menu/{class}", until DeleteAll.
class MenuSystem final : public engine::Component, public IMenuSystem, public GameLogic::ITimePause {
public:
    static constexpr int CANVAS_MINIMUN_ORDER = 100;
    static constexpr const char* MENU_CAMERA_TEMPLATE = "Templates/Menu/MenuCamera";
    static constexpr float MENU_CAMERA_DEPTH = 5;
    static constexpr float OUT_GAME_ORTHOGRAPHIC_SIZE = 7.68f;

    engine::Camera* MenuCamera() const override { return m_menuCamera.Get(); }
    // The screen whose show runs, else null.
    Menu* TransitioningToMenu() const { return m_transitioningToMenu.Get(); }

    Menu* TransitionToMenu(std::type_index menuClass, std::any parameter) override;
    template <class TMenu, class TParameter> TMenu* TransitionToMenu(TParameter parameter) {
        MenuClassRegistry::Register<TMenu>();
        return static_cast<TMenu*>(TransitionToMenu(std::type_index(typeid(TMenu)), std::any(std::move(parameter))));
    }
    void TransitionToMenuWhenReady(std::type_index menuClass, std::any parameter) override;
    template <class TMenu, class TParameter> void TransitionToMenuWhenReady(TParameter parameter) {
        MenuClassRegistry::Register<TMenu>();
        TransitionToMenuWhenReady(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
    bool ReturnToPreviousMenu() override;
    Menu* GetMenu(std::type_index menuClass) const override;
    template <class TMenu> TMenu* GetMenu() const { return static_cast<TMenu*>(GetMenu(typeid(TMenu))); }
    Menu* GetOrCreateMenu(std::type_index menuClass);
    template <class TMenu> TMenu* GetOrCreateMenu() {
        MenuClassRegistry::Register<TMenu>();
        return static_cast<TMenu*>(GetOrCreateMenu(typeid(TMenu)));
    }
    bool IsActive(std::type_index menuClass) const override;
    template <class TMenu> bool IsActive() const { return IsActive(typeid(TMenu)); }
    void RefreshActiveMenus() override;
    void DeleteAll() override;
    void ApplyCameraOfOutGameSettings() override;
    bool IsPause() const override;
    bool InTransition() const override;
    bool IsShowMenu() const override;

    // Each only refreshes the visible screens; the first follows the master-data download.
    void OnMasterDataDownloadEnd() { RefreshActiveMenus(); }
    void OnEquipmentGained() { RefreshActiveMenus(); }
    void OnResourcesGained() { RefreshActiveMenus(); }

    // The screens on the stack, the one in front last (destroyed ones read as null).
    std::vector<Menu*> StackedMenus() const;
    size_t CachedMenuCount() const { return m_cachedMenus.size(); }

    // The menu camera's template (an orthographic camera).
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct CachedMenu {
        std::type_index screenClass;
        engine::Ref<Menu> menu;
    };

    engine::Routine TransitionRoutine(engine::Ref<Menu> source, engine::Ref<Menu> target, std::any parameter);
    engine::Routine PopRoutine();
    engine::Routine WhenReadyRoutine(std::type_index menuClass, std::any parameter);
    void EndTransition(const engine::Ref<Menu>& source, const engine::Ref<Menu>& target);
    Menu* Top() const;

    engine::Ref<engine::Camera> m_menuCamera;
    engine::Ref<Menu> m_transitioningToMenu;
    // Set from an accepted request until its routine ends, also when its screen is destroyed
    // meanwhile (which empties the handle above).
    bool m_transitionRunning = false;
    bool m_shuttingDown = false;
    // Counts DeleteAll calls: a show that was running during one does not push its screen.
    uint32_t m_deleteGeneration = 0;
    std::vector<CachedMenu> m_cachedMenus;
    StackMenu m_activeMenuStack;
    engine::Ref<engine::Transform> m_menusRoot;
    App::MulticastEvent<>::Id m_masterDataSubscription = 0;
};

// Runs a screen's routine on the screen itself, so that it stops with the screen, and tells
// whether it ran to its end.
engine::Routine RunScreenRoutine(Menu* screen, engine::Routine routine, bool& completed);

} // namespace AppPlayerView
