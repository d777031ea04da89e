#pragma once
#include <functional>

#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/widgets/Button.h"
#include "ui/hud_widgets/TurboClickClock.h"

namespace PlayerView {

// Placed next to a button: holding it raises OnClick after a short delay and then again and
// again, faster the longer the finger stays down (real time, so it works while the game is
// paused). The press raises nothing itself; the button's own click on release is separate.
class TurboClick : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    using ClickCallback = std::function<void()>;

    static constexpr float INITIAL_DELAY = TurboClickClock::INITIAL_DELAY;
    static constexpr float CLICK_INTERVAL_MODIFICATON_PER_CLICK = TurboClickClock::CLICK_INTERVAL_MODIFICATON_PER_CLICK;
    static constexpr float CLICK_INTERVAL_MIN = TurboClickClock::CLICK_INTERVAL_MIN;

    App::MulticastEvent<> OnClick;

    float CLICK_INTERVAL() const { return m_clock.CLICK_INTERVAL; }
    void SetCLICK_INTERVAL(float seconds) { m_clock.CLICK_INTERVAL = seconds; }
    int ClickCounter() const { return m_clock.ClickCounter; }
    void SetClickCounter(int count) { m_clock.ClickCounter = count; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { m_clock.Reset(); }
    void OnDisable() override { m_clock.Reset(); }
    void Update() override;

private:
    engine::Ref<engine::Button> m_button;
    TurboClickClock m_clock;
};

} // namespace PlayerView
