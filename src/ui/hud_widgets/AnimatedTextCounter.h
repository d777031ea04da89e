#pragma once
#include "app/context/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud_widgets/TextCountUp.h"

namespace PlayerView {

// A number shown in a text that counts up to queued additions on real time: what is queued
// in one frame makes one count. The coin display plays its coin sound from OnChanged, raised
// on every value shown.
class AnimatedTextCounter : public engine::Component {
public:
    using Changed = App::MulticastEvent<>;

    Changed OnChanged;

    void Queue(double amount) { m_count.Queue(amount); }
    void Set(double value, bool clearQueue, bool isSilent);
    bool IsAnimating() const { return m_count.IsAnimating(); }
    engine::Text* Text() const { return m_text.Get(); }
    double CurrentValue() const { return m_count.CurrentValue(); }
    Easing::Function& DefaultEasing() { return m_count.DefaultEasing; }
    float& AnimationDuration() { return m_count.AnimationDuration; }

protected:
    void Awake() override;
    void OnEnable() override { m_masterRoutine = StartRoutine(MasterRoutine()); }
    // The value and the queue stay; the count goes on when the counter is enabled again.
    void OnDisable() override { StopRoutine(m_masterRoutine); }

private:
    engine::Routine MasterRoutine();
    void Show(double value, bool isSilent);

    engine::Ref<engine::Text> m_text;
    engine::Color m_defaultColour = engine::Color::White();
    TextCountUp m_count;
    engine::RoutineHandle m_masterRoutine;
};

} // namespace PlayerView
