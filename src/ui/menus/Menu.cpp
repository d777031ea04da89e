/*
 * Implements the life of a screen: Awake caches its components and hides it, Initialize attaches
 * the camera, and then PreShowRoutine, ShowRoutine and HideRoutine run in turn, each wrapping an
 * overridable On... step. Visibility is the canvas's enabled state, which also decides whether
 * OnUpdate runs. The transition and failure flags are what the owner of the screen reads to decide
 * whether it may go on.
 */
#include "ui/menus/Menu.h"

#include "app/config/ConfigUi.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Binder.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void Menu::Awake() {
    engine::GameObject* go = gameObject();
    m_rectTm = go->GetComponent<engine::RectTransform>();
    m_canvas = go->GetComponent<engine::Canvas>();
    m_canvasScaler = go->GetComponent<engine::CanvasScaler>();
    m_graphicRaycaster = go->GetComponent<engine::GraphicRaycaster>();
    // Hidden until its first show.
    SetShown(false, false);
    // The defaults are applied before OnAwake, so a derived screen can replace the close action or
    // the scaling there and have its choice stand.
    ApplyDefaultCloseButtonSettings();
    if (!_IgnoreDefaultCanvasSize) ApplyDefaultSettings();
    OnAwake();
}

void Menu::Update() {
    if (IsActive()) OnUpdate(engine::Time::unscaledDeltaTime());
}

// The two switches are separate so that a screen can stay visible while it takes no input, as it
// does during HideRoutine.
void Menu::SetShown(bool canvasOn, bool raycasterOn) {
    if (engine::Canvas* c = m_canvas.Get()) c->SetEnabled(canvasOn);
    if (engine::GraphicRaycaster* r = m_graphicRaycaster.Get()) r->SetEnabled(raycasterOn);
}

bool Menu::IsActive() const {
    engine::Canvas* c = m_canvas.Get();
    return c && c->enabled();
}

// The camera is set before OnInitialize, so an override can already rely on the canvas being bound
// to it.
void Menu::Initialize(engine::Camera* canvasCamera) {
    if (engine::Canvas* c = m_canvas.Get()) {
        c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(canvasCamera);
    }
    OnInitialize();
}

void Menu::ApplyDefaultCloseButtonSettings() {
    // Bound to the most derived close; a click plays its sound first.
    OverwriteCloseButtonSettings([this] { CloseMenu(); }, SoundResource::SE::No_14_ModalClose);
}

void Menu::OverwriteCloseButtonSettings(std::function<void()> action, SoundResource::SE se) {
    for (engine::Button* button : {m_closeButton.Get(), m_overlayButton.Get()}) {
        if (!button) continue;
        // ApplyAttributeButton only adds, so without this a click would run the old close action
        // as well as the new one. It also drops listeners that others put on the button.
        button->onClick().RemoveAllListeners();
        // The action is copied, not moved, because both buttons may need it. Passing this ends the
        // binding with the screen's object.
        ButtonUtility::ApplyAttributeButton(button, action, this, se);
    }
}

void Menu::ApplyDefaultSettings() {
    if (!m_canvasScaler) m_canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
    engine::CanvasScaler* scaler = m_canvasScaler.Get();
    if (!scaler) return;
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(App::ConfigUi::DefaultResolution);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferencePixelsPerUnit(100);
}

void Menu::SetContentRoot(engine::RectTransform* root) { m_contentRoot = root; }

// Only marks the failure; the running routine goes on until it returns by itself, as EntryMenu
// does after checking TransitionFailed. The mark stays until the next PreShowRoutine.
void Menu::FailTransition(std::string_view reason) {
    m_transitionFailed = true;
    engine::Log::Error(std::string("Menu ") + gameObject()->name() + ": " + std::string(reason));
}

// Needed when a show or hide is stopped midway: the closing lines of those routines never run, and
// InTransition would stay true.
void Menu::AbandonTransition() {
    SetShown(false, false);
    m_inTransition = false;
}

// Clears the last attempt's failure and keeps the screen hidden while OnPreShowRoutine prepares
// it. Screens are reused, so state from the previous show has to be reset here or in the override.
engine::Routine Menu::PreShowRoutine(std::any parameter) {
    m_transitionFailed = false;
    SetShown(false, false);
    if (engine::RectTransform* r = m_rectTm.Get()) r->transform()->SetLocalScale({1, 1, 1});
    co_await OnPreShowRoutine(std::move(parameter));
}

engine::Routine Menu::ShowRoutine(std::any parameter) {
    m_inTransition = true;
    // Shown before the animation starts, so the content is visible and clickable while it grows.
    SetShown(true, true);
    co_await OnShowRoutine(std::move(parameter));
    m_inTransition = false;
}

engine::Routine Menu::HideRoutine() {
    m_inTransition = true;
    // No input during the hide.
    if (engine::GraphicRaycaster* r = m_graphicRaycaster.Get()) r->SetEnabled(false);
    co_await OnHideRoutine({});
    SetShown(false, false);
    m_inTransition = false;
}

engine::Routine Menu::OnPreShowRoutine(std::any /*parameter*/) { co_return; }

engine::Routine Menu::OnShowRoutine(std::any /*parameter*/) {
    // The first direct child named "Content" serves when no root was wired, and is remembered for
    // the hide and for later shows. A screen without one appears at once.
    if (!m_contentRoot) {
        for (engine::Transform* child : transform()->children())
            if (child->gameObject()->name() == "Content") {
                m_contentRoot = child->gameObject()->GetComponent<engine::RectTransform>();
                break;
            }
    }
    engine::RectTransform* content = m_contentRoot.Get();
    if (!content) co_return;
    engine::Transform* tm = content->transform();
    tm->SetLocalScale({SHOW_START_SCALE, SHOW_START_SCALE, SHOW_START_SCALE});
    // Grows from 0.75 to 1 at 5 per second, about 0.05 s. At 0.02 s a frame the step is 0.1: 0.85,
    // 0.95, 1.05, and the overshoot is then set to exactly 1.
    while (m_contentRoot && tm->localScale().x < 1.0f) {
        co_await engine::NextFrame{};
        // The content may be destroyed during the wait; tm is a plain pointer and must not be
        // touched after that.
        if (!m_contentRoot) co_return;
        // Unscaled time keeps the animation moving when game time is slowed or stopped.
        const float step = SCALE_SPEED * engine::Time::unscaledDeltaTime();
        const engine::Vector3 s = tm->localScale();
        tm->SetLocalScale({s.x + step, s.y + step, s.z + step});
    }
    if (m_contentRoot) tm->SetLocalScale({1, 1, 1});
}

engine::Routine Menu::OnHideRoutine(std::any /*parameter*/) {
    engine::RectTransform* content = m_contentRoot.Get();
    if (!content) co_return;
    engine::Transform* tm = content->transform();
    // Mirrors the show: at steps of 0.1 the scale goes 0.9, 0.8, 0.7 and is then set to 0.75.
    while (m_contentRoot && tm->localScale().x > SHOW_START_SCALE) {
        co_await engine::NextFrame{};
        if (!m_contentRoot) co_return;
        const float step = SCALE_SPEED * engine::Time::unscaledDeltaTime();
        const engine::Vector3 s = tm->localScale();
        tm->SetLocalScale({s.x - step, s.y - step, s.z - step});
    }
    if (m_contentRoot) tm->SetLocalScale({SHOW_START_SCALE, SHOW_START_SCALE, SHOW_START_SCALE});
}

// Closes the top of the stack, whichever screen this is called on. The answer is ignored, so a
// close refused during a transition is simply lost; screens held elsewhere need their own
// override.
void Menu::CloseMenu() {
    if (IMenuSystem* menus = Binder::MenuSystem()) menus->ReturnToPreviousMenu();
}

} // namespace AppPlayerView
