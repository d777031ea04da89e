#pragma once
#include <any>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gameplay/systems/ITimePause.h"
#include "ui/IModalMenuSystem.h"
#include "ui/menus/MenuClassRegistry.h"
#include "ui/menus/ModalMenu.h"
#include "engine/Transform.h"

namespace AppPlayerView {

// The modal layer: one slot for one dialog at a time, drawn above everything at sorting order
// 2000. A request waits frame by frame until the slot is free, so none is lost; one that has
// taken its turn keeps the others waiting until its dialog is shown.
class ModalMenuSystem final : public engine::Component, public IModalMenuSystem, public GameLogic::ITimePause {
public:
    static constexpr int CANVAS_MINIMUN_ORDER = 2000;

    void TransitionToModalMenu(std::type_index menuClass, std::any parameter) override;
    template <class TMenu, class TParameter> void TransitionToModalMenu(TParameter parameter) {
        MenuClassRegistry::Register<TMenu>();
        TransitionToModalMenu(std::type_index(typeid(TMenu)), std::any(std::move(parameter)));
    }
    void ReturnToPreviousModalMenu() override;
    // Closes the dialog in the slot (a routine on the layer's object).
    engine::Routine PopModalMenu();
    ModalMenu* GetModalMenu(std::type_index menuClass) const override;
    template <class TMenu> TMenu* GetModalMenu() const { return static_cast<TMenu*>(GetModalMenu(typeid(TMenu))); }
    ModalMenu* GetOrCreateMenu(std::type_index menuClass);
    ModalMenu* CurrentModalMenu() const override { return m_modalMenu.Get(); }
    void DeleteAll() override;
    bool IsPause() const override;
    bool InTransition() const { return m_isTransition; }
    size_t CachedMenuCount() const { return m_cachedModalMenus.size(); }

protected:
    void Awake() override;
    void OnDestroy() override { m_shuttingDown = true; }

private:
    struct CachedMenu {
        std::type_index screenClass;
        engine::Ref<ModalMenu> menu;
    };
    engine::Routine ModalRoutine(std::type_index menuClass, std::any parameter);

    std::vector<CachedMenu> m_cachedModalMenus;
    engine::Ref<engine::Transform> m_modalMenusRoot;
    bool m_isTransition = false;
    bool m_shuttingDown = false;
    engine::Ref<ModalMenu> m_modalMenu;
};

} // namespace AppPlayerView
