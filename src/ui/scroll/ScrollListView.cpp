/*
 * Drives a ScrollSnapRect as a single row of pictures, by arrow buttons and by a timer. Awake
 * counts the pictures, sets up the pager and connects the arrows; the pager's arrival callback
 * keeps their visibility right after drags and glides. Update watches touches to start and stop
 * the interval, whose ticks call Advance.
 */
#include "ui/scroll/ScrollListView.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/reactive/Timers.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

void ScrollListView::Awake() {
    isAutoScroll = true;
    ScrollSnapRect* pager = _scrollSnapRect.Get();
    if (!pager) return;
    // Assigned before anything can glide, so a page reached by dragging also refreshes the arrows.
    pager->FinishSnapAction = [this](int, int) { UpdateArrows(); };
    engine::RectTransform* content = pager->content();
    // One page for each child of the content; without content the pager gets 0 pages.
    Init(content ? content->transform()->childCount() : 0);
    ButtonUtility::ApplyAttributeButton(
        _buttonLeft.Get(), [this] { TouchButtonArrowLeft(); }, this, SoundResource::SE::No_17_Slide);
    ButtonUtility::ApplyAttributeButton(
        _buttonRight.Get(), [this] { TouchButtonArrowRight(); }, this, SoundResource::SE::No_17_Slide);
}

void ScrollListView::Init(int imageNum) {
    if (ScrollSnapRect* pager = _scrollSnapRect.Get()) {
        // Must precede SetDefaultPosition, which needs the page count. The vertical count of 0
        // leaves that axis without pages. The 0.2 is divided by the page count: with 5 pages a
        // drag over 0.04 of the range turns the page.
        pager->SetStatus(imageNum, 0, 0.2f);
        pager->SetDefaultPosition(0, 0);
    }
    UpdateArrows();
}

void ScrollListView::UpdateArrows() {
    ScrollSnapRect* pager = _scrollSnapRect.Get();
    if (!pager) return;
    if (engine::Button* left = _buttonLeft.Get()) left->gameObject()->SetActive(!pager->IsMostLeftContents());
    if (engine::Button* right = _buttonRight.Get()) right->gameObject()->SetActive(!pager->IsMostRightContents());
}

void ScrollListView::TouchButtonArrowLeft() {
    ScrollSnapRect* pager = _scrollSnapRect.Get();
    if (!pager || pager->IsMostLeftContents()) return;
    pager->ShowNextLeft();
    // The page index changes at once while the content still glides, so the arrows follow without
    // waiting for the arrival.
    UpdateArrows();
}

void ScrollListView::TouchButtonArrowRight() {
    ScrollSnapRect* pager = _scrollSnapRect.Get();
    if (!pager || pager->IsMostRightContents()) return;
    pager->ShowNextRight();
    UpdateArrows();
}

void ScrollListView::Advance() {
    ScrollSnapRect* pager = _scrollSnapRect.Get();
    if (!pager) return;
    // After the last page it glides back to the first. The arrows are refreshed when the pager
    // reports its arrival there.
    if (pager->IsMostRightContents())
        pager->SetSnapRect(0, 0);
    else
        TouchButtonArrowRight();
}

void ScrollListView::Update() {
    if (!isAutoScroll) return;
    const int touches = engine::Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Ended) {
            // Starts an interval only when none is running, so several touches ending do not stack
            // timers.
            if (_disposer.IsDisposed())
                _disposer = Reactive::Timers::Interval(
                    IntervalShowNextLoadingPanelMs, this, [this](int64_t) { Advance(); }, Reactive::TimeMode::Unscaled);
        } else if (t.phase == engine::TouchPhase::Began) {
            // A new touch ends the interval, so the next one counts its full time again from the
            // release.
            _disposer.Dispose();
        }
    }
}

} // namespace AppPlayerView
