/*
 * Offers paging on top of a scroll view: callers give the page counts, then jump or glide to pages
 * and hear of it through callbacks. Page state lives in the SnapPager member, to which most calls
 * pass the current normalized position.
 */
#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/scroll/SnapPager.h"

namespace AppPlayerView {

// A scroll view over a grid of pages: after a drag it glides to the neighbouring page (or back)
// and reports its arrival. Callbacks take the horizontal and the vertical page index.
class ScrollSnapRect : public engine::ScrollRect {
public:
    using PageAction = std::function<void(int, int)>;

    // Raised when a glide arrives, or at the end of a drag that is already at its target.
    PageAction FinishSnapAction;
    PageAction BeginDragAction;
    PageAction EndDragAction;
    // Raised when the position is set directly, without a glide.
    PageAction InitializeAction;

    // Call before choosing a page: page positions are derived from these counts.
    void SetStatus(int horizontalPages, int verticalPages, float pagerPerDistance);
    void SetSnapRect(int newH, int newV);
    void SetDefaultPosition(int newH, int newV);
    void InitializePosition(engine::Vector2 position);
    // The four steps change the index at once and stop at the first or last page; the content
    // follows in Update.
    void ShowNextRight() { m_pager.ShowNextRight(normalizedPosition()); }
    void ShowNextLeft() { m_pager.ShowNextLeft(normalizedPosition()); }
    void ShowNextBottom() { m_pager.ShowNextBottom(normalizedPosition()); }
    void ShowNextTop() { m_pager.ShowNextTop(normalizedPosition()); }
    bool IsMostLeftContents() const { return m_pager.IsMostLeftContents(); }
    bool IsMostRightContents() const { return m_pager.IsMostRightContents(); }
    bool IsMostTopContents() const { return m_pager.IsMostTopContents(); }
    bool IsMostBottomContents() const { return m_pager.IsMostBottomContents(); }
    int GetHorizontalIndex() const { return m_pager.HorizonatalIndex; }
    int GetVerticalIndex() const { return m_pager.VerticalIndex; }
    const SnapPager& Pager() const { return m_pager; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Call(const PageAction& action) const {
        // Unset callbacks are skipped, so each one is optional.
        if (action) action(m_pager.HorizonatalIndex, m_pager.VerticalIndex);
    }
    SnapPager m_pager;
};

} // namespace AppPlayerView
