/*
 * Settles the content of a scroll view on an item boundary once dragging has ended and the speed
 * is low. The drag handlers keep a flag that holds Update back; Update takes the item extent from
 * the list below it, asks FixedScrollSettle for this frame's move and applies it to the first
 * child.
 */
#include "ui/scroll/FixedScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/scroll/FixedScrollSettle.h"

namespace AppPlayerView {

void FixedScrollRect::OnBeginDrag(engine::PointerEventData& data) {
    engine::ScrollRect::OnBeginDrag(data);
    isDrag = true;
}

void FixedScrollRect::OnEndDrag(engine::PointerEventData& data) {
    engine::ScrollRect::OnEndDrag(data);
    isDrag = false;
}

void FixedScrollRect::Update() {
    if (!m_looked) {
        // Set before the lookup, so it happens once even if nothing is found; a list added later
        // is not picked up.
        m_looked = true;
        _infinityScroll = gameObject()->GetComponentInChildren<InfiniteScroll>(true);
        if (transform()->childCount() > 0)
            _rectTransform = transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    }
    InfiniteScroll* list = _infinityScroll.Get();
    engine::RectTransform* first = _rectTransform.Get();
    if (isDrag || !list || !first) return;
    const bool along = list->GetDirection() == InfiniteScroll::Direction::Horizontal;
    const float speed = along ? velocity().x : -velocity().y;
    if (std::fabs(speed) > FixedScrollSettle::MAX_SETTLE_SPEED) return;
    engine::Vector2 pos = first->anchoredPosition();
    // Vertical values are negated, so on both axes p falls as the list moves forward and one
    // formula serves both.
    const float p = along ? pos.x : -pos.y;
    // With an extent of 100 and a frame of 0.02 s, p = -130 moves by +6 toward -100, and p = -170
    // by -6 toward -200.
    const float move = FixedScrollSettle::Step(p, list->ItemScale(), engine::Time::deltaTime());
    if (move == 0) return;
    if (along)
        pos.x = p + move;
    else
        pos.y = -(p + move);
    first->SetAnchoredPosition(pos);
}

} // namespace AppPlayerView
