#pragma once
#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameplay/systems/ITimePause.h"
#include "ui/IConnectingViewSystem.h"
#include "ui/menus/indicators/ConnectingUI.h"

namespace AppPlayerView {

// The connecting indicator: counts the server requests in flight that want it and shows its
// view while any is, or while forced on. A pause source of the game's time.
class ConnectingViewSystem final : public engine::Component,
                                   public IConnectingViewSystem,
                                   public GameLogic::ITimePause {
public:
    static constexpr const char* TEMPLATE_PATH = "Templates/AppPlayerView/ConnectingViewSystem";
    static void RegisterTemplate();

    void OnConnectStart(bool iIsSilent);
    void OnConnectEnd(bool iIsSilent);
    void Refresh();
    void ForceShowUI(bool iIsShow) override;
    bool IsPause() const override;

    int ConnectingCount() const { return m_connectingCount; }
    ConnectingUI* View() const { return _connectingUI.Get(); }
    void SetView(ConnectingUI* view) { _connectingUI = view; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ConnectingUI> _connectingUI;
    // Not clamped: an end without its start makes it negative.
    int m_connectingCount = 0;
    bool m_isForceShow = false;
    App::MulticastEvent<bool>::Id m_startSubscription = 0;
    App::MulticastEvent<bool>::Id m_endSubscription = 0;
};

} // namespace AppPlayerView
