#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/pools/IPoolable.h"

namespace GameLogic {
class Buff;
}

namespace PlayerView {

// A buff's icon in the HUD's buff row, its overlay filled by the buff's elapsed share.
class BuffHudTimer : public engine::Component, public IPoolable {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> TimerOverlay;
    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    const GameLogic::Buff* BoundBuff() const { return m_buff; }

    // The buff must stay alive until the timer is returned (its pre-end event returns it).
    void initialize(const GameLogic::Buff* buff);
    void cleanUpForReuse() override { m_buff = nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_rectTm;
    const GameLogic::Buff* m_buff = nullptr;
};

} // namespace PlayerView
