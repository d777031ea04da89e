#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "engine/GameObject.h"
#include "engine/ui/graphics/Image.h"

namespace AppPlayerView {

// The connecting indicator's view: a full-screen overlay that blocks input as soon as it is
// active, and that darkens and shows its content after one second of real time.
class ConnectingUI final : public engine::Component {
public:
    static constexpr float OVERLAY_DELAY = 1.0f;
    static constexpr float SHOWN_ALPHA = 0.5f;

    void Activate(bool iIsShow, bool iIsForceShow);
    void Show(bool iIsShow);

    engine::Image* Overlay() const { return _overlay.Get(); }
    engine::GameObject* Content() const { return _content.Get(); }
    bool Darkened() const;
    void SetParts(engine::Image* overlay, engine::GameObject* content);

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _overlay;
    engine::Ref<engine::GameObject> _content;
    ManualTimer m_overlayTimer{OVERLAY_DELAY, false};
};

} // namespace AppPlayerView
