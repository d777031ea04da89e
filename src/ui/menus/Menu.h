#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/SoundResource.h"
#include "engine/ui/widgets/Button.h"
#include "engine/view/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"

namespace AppPlayerView {

enum class MenuType { NONE = 0, SlidingMenu = 1, PopupMenu = 2 };

// The base of every screen and dialog: a component on a screen object that carries a canvas.
// The menu stack or the modal layer creates one instance per class from its template and
// drives the show and hide routines; the screen only asks to be closed (CloseMenu).
class Menu : public engine::Component {
public:
    // Set in the template: the default canvas scaling is not applied at creation.
    bool _IgnoreDefaultCanvasSize = false;

    engine::GraphicRaycaster* GraphicRaycaster() const { return m_graphicRaycaster.Get(); }
    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }
    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    // The show or the hide routine runs.
    bool InTransition() const { return m_inTransition; }

    virtual bool IsOverlayMenu() const { return false; }
    virtual MenuType GetMenuType() const { return MenuType::PopupMenu; }
    virtual engine::Routine PreShowRoutine(std::any parameter);
    virtual engine::Routine ShowRoutine(std::any parameter);
    virtual engine::Routine HideRoutine();
    virtual bool CanStartShowRoutine() const { return true; }
    virtual void CloseMenu();

    void Initialize(engine::Camera* canvasCamera);
    void Refresh() { OnRefresh(); }
    // The canvas is enabled: the screen is visible.
    bool IsActive() const;
    void ApplyDefaultCloseButtonSettings();
    void ApplyDefaultSettings();
    void OverwriteCloseButtonSettings(std::function<void()> action,
                                      SoundResource::SE se = SoundResource::SE::No_14_ModalClose);

    // The last pre-show or show could not complete (a parameter of the wrong type, say); the
    // menu stack and the modal layer then leave the screen hidden instead of waiting on it.
    bool TransitionFailed() const { return m_transitionFailed; }
    // Hidden and out of transition, after a failed show.
    void AbandonTransition();

    // Template wiring.
    void SetContentRoot(engine::RectTransform* root);
    void SetCloseButton(engine::Button* button) { m_closeButton = button; }
    void SetOverlayButton(engine::Button* button) { m_overlayButton = button; }
    engine::Button* CloseButton() const { return m_closeButton.Get(); }
    engine::Button* OverlayButton() const { return m_overlayButton.Get(); }
    engine::RectTransform* ContentRoot() const { return m_contentRoot.Get(); }

    static constexpr float SHOW_START_SCALE = 0.75f;
    static constexpr float SCALE_SPEED = 5.0f;

protected:
    Menu() = default;

    virtual void OnInitialize() {}
    virtual void OnRefresh() {}
    virtual void OnAwake() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual engine::Routine OnPreShowRoutine(std::any parameter);
    virtual engine::Routine OnShowRoutine(std::any parameter);
    virtual engine::Routine OnHideRoutine(std::any parameter);
    virtual bool OnBackgroundOverlayClicked() { return false; }

    // Marks the running show as failed, with the reason in the log.
    void FailTransition(std::string_view reason);
    // The parameter as T; null for an empty parameter. A parameter of another type fails the
    // show (FailTransition) and also answers null.
    template <class T> const T* ParameterAs(const std::any& parameter) {
        if (!parameter.has_value()) return nullptr;
        if (const T* p = std::any_cast<T>(&parameter)) return p;
        FailTransition(std::string("a parameter of the wrong type: ") + parameter.type().name());
        return nullptr;
    }

    void Awake() final;
    void Update() override;

    engine::Ref<engine::RectTransform> m_contentRoot;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Button> m_overlayButton;

private:
    void SetShown(bool canvasOn, bool raycasterOn);

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Ref<engine::GraphicRaycaster> m_graphicRaycaster;
    engine::Ref<engine::RectTransform> m_rectTm;
    bool m_inTransition = false;
    bool m_transitionFailed = false;
};

} // namespace AppPlayerView
