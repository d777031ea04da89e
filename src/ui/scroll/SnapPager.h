#pragma once
#include "engine/Math.h"

namespace AppPlayerView {

// The paging of a snapping scroll view, in normalized scroll positions (0 to 1 per axis):
// the page counts, where each page lies, when a drag turns the page, and the glide to the
// target page. The scroll view that owns it feeds it its position and applies the results.
class SnapPager {
public:
    static constexpr float Smoothness = 10;

    int HorizonatalIndex = 0;
    int VerticalIndex = 0;

    // Which axes the owning view scrolls along.
    void SetAxes(bool horizontal, bool vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    void SetStatus(int horizontalPages, int verticalPages, float pagerPerDistance);
    // The normalized position of a page; an axis that does not scroll (or has no pages) keeps
    // the current value.
    engine::Vector2 PagePosition(int h, int v, engine::Vector2 current) const;

    void SetSnapRect(int h, int v, engine::Vector2 current);
    // Sets the target and answers the position to jump to at once.
    engine::Vector2 SetDefaultPosition(int h, int v, engine::Vector2 current);
    void ShowNextRight(engine::Vector2 current);
    void ShowNextLeft(engine::Vector2 current);
    void ShowNextBottom(engine::Vector2 current);
    void ShowNextTop(engine::Vector2 current);

    void BeginDrag(engine::Vector2 current);
    // Ends a drag at `position`: turns at most one page in each direction, and starts the
    // glide. True when the position was already within the finish distance: it is then set to
    // the target, and the view has arrived.
    bool EndDrag(engine::Vector2& position);
    // One frame's glide toward the target (a third of the way at 30 frames a second). True
    // in the frame it arrives: the position is then exactly the target.
    bool Frame(engine::Vector2& position, int targetFrameRate);

    bool IsMostLeftContents() const { return HorizonatalIndex <= 0; }
    bool IsMostRightContents() const { return HorizonatalIndex + 1 >= _horizontalContentsNum; }
    bool IsMostTopContents() const { return VerticalIndex <= 0; }
    bool IsMostBottomContents() const { return VerticalIndex + 1 >= _verticalContentsNum; }

    engine::Vector2 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(engine::Vector2 target) { _targetPosition = target; }
    bool Dragging() const { return _dragging; }
    bool IsSnapable() const { return _isSnapable; }
    int HorizontalPages() const { return _horizontalContentsNum; }
    int VerticalPages() const { return _verticalContentsNum; }
    float PagerDistanceX() const { return _pagerDistanceX; }
    float PagerDistanceY() const { return _pagerDistanceY; }

private:
    bool Arrived(engine::Vector2 position) const;

    bool m_horizontal = true;
    bool m_vertical = false;
    int _horizontalContentsNum = 1;
    int _verticalContentsNum = 1;
    engine::Vector2 _targetPosition;
    float _hPerPage = 0;
    float _vPerPage = 0;
    bool _dragging = false;
    bool _isSnapable = false;
    engine::Vector2 _inPosition;
    float _pagerDistanceX = 0;
    float _pagerDistanceY = 0;
    float _sqrSmoothDistance = 0.000081f;
    float _pagerPerDistance = 0.2f;
};

} // namespace AppPlayerView
