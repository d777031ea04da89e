/*
 * Turns the start and end events of the server bus into the connecting indicator. Events that are
 * not silent move a counter up and down, so overlapping requests share one view, and a separate
 * flag can force the view whatever the counter says. Changes to either go through Refresh, which
 * passes both on to the view.
 */
#include "ui/menus/indicators/ConnectingViewSystem.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "ui/menus/MenuTemplateKit.h"
#include "engine/animation/Animator.h"
#include "ui/menus/indicators/ConnectingUI.h"

namespace AppPlayerView {

void ConnectingViewSystem::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_PATH, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("ConnectingViewSystem", parent);
        // Inactive while the tree is built, so that Awake and OnEnable wait until SetView has run;
        // an earlier Awake would find no view to hide.
        root->SetActive(false);
        // Above the modal dialogs: while a request runs nothing below takes a touch.
        engine::GameObject* viewRoot = MenuTemplateKit::ScreenRoot("ConnectingUI", root->transform());
        viewRoot->GetComponent<engine::Canvas>()->SetSortingOrder(3000);
        // Starts fully transparent; ConnectingUI raises the alpha later.
        engine::Image* overlay = MenuTemplateKit::Fill(MenuTemplateKit::Stretched("Overlay", viewRoot), {0, 0, 0, 0});
        engine::RectTransform* content = MenuTemplateKit::Placed("Content", viewRoot, {0.5f, 0.5f}, {0, 0}, {160, 160});
        MenuTemplateKit::Fill(content, {1, 1, 1, 0.9f});
        auto* view = viewRoot->AddComponent<ConnectingUI>();
        view->SetParts(overlay, content->gameObject(), content->gameObject()->AddComponent<engine::Animator>());
        viewRoot->SetActive(true);
        root->AddComponent<ConnectingViewSystem>()->SetView(view);
        root->SetActive(true);
        return root;
    });
}

void ConnectingViewSystem::Awake() {
    // With both arguments false the view object is switched off, so it starts hidden although the
    // template leaves it active.
    if (ConnectingUI* view = _connectingUI.Get()) view->Activate(false, false);
}

void ConnectingViewSystem::OnEnable() {
    Api::IEventBus* bus = Api::Binder::EventBus();
    if (!bus) return;
    // The handlers capture this, so the ids are kept for OnDisable to remove them.
    m_startSubscription = bus->OnConnectStart().Subscribe([this](bool silent) { OnConnectStart(silent); });
    m_endSubscription = bus->OnConnectEnd().Subscribe([this](bool silent) { OnConnectEnd(silent); });
}

void ConnectingViewSystem::OnDisable() {
    if (Api::IEventBus* bus = Api::Binder::EventBus()) {
        bus->OnConnectStart().Unsubscribe(m_startSubscription);
        bus->OnConnectEnd().Unsubscribe(m_endSubscription);
    }
    m_startSubscription = m_endSubscription = 0;
}

void ConnectingViewSystem::OnConnectStart(bool iIsSilent) {
    // Start and end must skip silent requests alike; counting them on one side only would leave
    // the counter off balance.
    if (iIsSilent) return;
    ++m_connectingCount;
    Refresh();
}

void ConnectingViewSystem::OnConnectEnd(bool iIsSilent) {
    if (iIsSilent) return;
    // After two starts the first end leaves 1 and the view stays; the second brings 0 and hides it
    // unless it is forced.
    --m_connectingCount;
    Refresh();
}

void ConnectingViewSystem::ForceShowUI(bool iIsShow) {
    // A flag and not a count: a single false ends the forced show, however many times true was
    // passed before.
    m_isForceShow = iIsShow;
    Refresh();
}

void ConnectingViewSystem::Refresh() {
    if (ConnectingUI* view = _connectingUI.Get()) view->Activate(m_connectingCount > 0, m_isForceShow);
}

// The same two conditions that activate the view, so this is also true while the overlay is still
// see-through.
bool ConnectingViewSystem::IsPause() const { return m_connectingCount > 0 || m_isForceShow; }

} // namespace AppPlayerView
