/*
 * Connects the scroll view's position and drag events to SnapPager, which holds the page logic.
 * The pager works on normalized positions passed to it; this class reads the current one, writes
 * back the result and then raises the callbacks, so these see the new position and page.
 */
#include "ui/scroll/ScrollSnapRect.h"

#include "engine/Engine.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void ScrollSnapRect::Start() {
    engine::ScrollRect::Start();
    SetStatus(m_pager.HorizontalPages(), m_pager.VerticalPages(), 0.2f);
}

void ScrollSnapRect::SetStatus(int horizontalPages, int verticalPages, float pagerPerDistance) {
    // The axes go first, because the pager's SetStatus uses them to choose its arrival distance.
    m_pager.SetAxes(horizontal(), vertical());
    m_pager.SetStatus(horizontalPages, verticalPages, pagerPerDistance);
}

// Sets only the page and its target; Update makes the glide.
void ScrollSnapRect::SetSnapRect(int newH, int newV) { m_pager.SetSnapRect(newH, newV, normalizedPosition()); }

void ScrollSnapRect::SetDefaultPosition(int newH, int newV) {
    SetNormalizedPosition(m_pager.SetDefaultPosition(newH, newV, normalizedPosition()));
    Call(InitializeAction);
}

void ScrollSnapRect::InitializePosition(engine::Vector2 position) {
    // With target and position equal, the next frames have nothing to glide to. The page indices
    // are left as they were, and the callback receives those.
    m_pager.SetTargetPosition(position);
    SetNormalizedPosition(position);
    Call(InitializeAction);
}

void ScrollSnapRect::Update() {
    engine::Vector2 p = normalizedPosition();
    const engine::Vector2 before = p;
    engine::Engine* e = OwnerEngine();
    const bool arrived = m_pager.Frame(p, e ? e->Time().targetFrameRate : 30);
    // Written before the callback runs, and only on a change, so a resting view is not set each
    // frame.
    if (p != before) SetNormalizedPosition(p);
    if (arrived) Call(FinishSnapAction);
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData& data) {
    engine::ScrollRect::OnBeginDrag(data);
    m_pager.BeginDrag(normalizedPosition());
    Call(BeginDragAction);
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData& data) {
    ButtonUtility::PlaySe(SoundResource::SE::No_17_Slide);
    engine::ScrollRect::OnEndDrag(data);
    engine::Vector2 p = normalizedPosition();
    // True when the release point already counts as arrived. Otherwise FinishSnapAction comes
    // later, from Update, and so after EndDragAction.
    if (m_pager.EndDrag(p)) {
        SetNormalizedPosition(p);
        Call(FinishSnapAction);
    }
    Call(EndDragAction);
}

} // namespace AppPlayerView
