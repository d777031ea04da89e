#pragma once
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/scroll/InfiniteScroll.h"

namespace AppPlayerView {

// A scroll view over a recycling list that, once it slows down, settles its content on an
// item boundary (on the game's scaled frame time).
class FixedScrollRect : public engine::ScrollRect {
public:
    static constexpr float POWER = 10;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    engine::Ref<InfiniteScroll> _infinityScroll;
    bool isDrag = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool m_looked = false;
};

} // namespace AppPlayerView
