#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/reactive/Disposable.h"
#include "ui/scroll/ScrollSnapRect.h"

namespace AppPlayerView {

// A horizontal picture pager with left and right arrows, which advances by itself every 10
// seconds once the player's first touch has ended, and pauses while a finger is down.
class ScrollListView : public engine::Component {
public:
    static constexpr int64_t IntervalShowNextLoadingPanelMs = 10000;

    // From the template.
    engine::Ref<engine::Button> _buttonLeft;
    engine::Ref<engine::Button> _buttonRight;
    engine::Ref<ScrollSnapRect> _scrollSnapRect;
    bool isAutoScroll = true;

    void Init(int imageNum);
    void TouchButtonArrowLeft();
    void TouchButtonArrowRight();
    ScrollSnapRect* GetScrollSnapRect() const { return _scrollSnapRect.Get(); }
    bool AutoAdvanceRunning() const { return !_disposer.IsDisposed(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _disposer.Dispose(); }

private:
    void UpdateArrows();
    void Advance();

    Reactive::Disposable _disposer;
};

} // namespace AppPlayerView
