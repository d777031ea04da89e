/*
 * Turns drags and page requests into a target position and eases toward it. SetStatus derives the
 * page step, the drag threshold and the arrival distance, which the other methods rely on. Page
 * requests only set index and target; Frame, called once per frame, moves the position given to it
 * and returns true on arrival. BeginDrag holds Frame back until EndDrag, which picks the page to
 * settle on.
 */
#include "ui/scroll/SnapPager.h"

#include <algorithm>
#include <cmath>

namespace AppPlayerView {

namespace {

// The engine's tolerance for equal vectors.
bool NearlyEqual(engine::Vector2 a, engine::Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

// Distance between pages in the 0 to 1 range: 5 pages give 0.25, so the last lies at 1. A single
// page gets 0, which avoids a division by zero.
float PerPage(int pages) { return pages == 1 ? 0.0f : 1.0f / static_cast<float>(pages - 1); }

float PagerDistance(float d, int pages) {
    // No pages: avoids dividing by zero and sets a threshold far beyond the normalized range.
    if (pages == 0) return 1000;
    return std::clamp(d / static_cast<float>(pages), 0.0f, 1000.0f);
}

// One page on from `index` toward the drag, within the page range.
int Turned(int index, float startMinusCurrent, int pages) {
    // Negative means the position grew during the drag: from 0.25 to 0.31 is -0.06, so the index
    // goes up by one.
    const int next = index + (startMinusCurrent < 0 ? 1 : -1);
    return std::clamp(next, 0, std::max(pages - 1, 0));
}

} // namespace

bool SnapPager::Arrived(engine::Vector2 position) const {
    // At most, not under: a single page's finish distance is the whole range (1), which a
    // drag to the far end reaches exactly.
    return (position - _targetPosition).SqrMagnitude() <= _sqrSmoothDistance;
}

void SnapPager::SetStatus(int horizontalPages, int verticalPages, float pagerPerDistance) {
    _pagerPerDistance = pagerPerDistance;
    _horizontalContentsNum = horizontalPages;
    _verticalContentsNum = verticalPages;
    // A single page counts as arrived at once.
    float finish = 0.009f;
    if ((horizontalPages == 1 && m_horizontal) || (verticalPages == 1 && m_vertical)) finish = 1;
    // Kept squared to compare with SqrMagnitude, which saves a square root.
    _sqrSmoothDistance = finish * finish;
    _hPerPage = PerPage(horizontalPages);
    _vPerPage = PerPage(verticalPages);
    _pagerDistanceX = PagerDistance(pagerPerDistance, horizontalPages);
    _pagerDistanceY = PagerDistance(pagerPerDistance, verticalPages);
}

engine::Vector2 SnapPager::PagePosition(int h, int v, engine::Vector2 current) const {
    engine::Vector2 p = current;
    // An axis that is off or has no pages keeps its current value, so the target does not pull
    // along it.
    if (m_horizontal && _horizontalContentsNum > 0) p.x = static_cast<float>(h) * _hPerPage;
    if (m_vertical && _verticalContentsNum > 0) p.y = static_cast<float>(v) * _vPerPage;
    return p;
}

void SnapPager::SetSnapRect(int h, int v, engine::Vector2 current) {
    HorizonatalIndex = h;
    VerticalIndex = v;
    _targetPosition = PagePosition(h, v, current);
}

engine::Vector2 SnapPager::SetDefaultPosition(int h, int v, engine::Vector2 current) {
    SetSnapRect(h, v, current);
    return _targetPosition;
}

void SnapPager::ShowNextRight(engine::Vector2 current) {
    // The inner max keeps the index at 0 when there are no pages, where count - 1 would be -1.
    HorizonatalIndex = std::min(HorizonatalIndex + 1, std::max(_horizontalContentsNum - 1, 0));
    _targetPosition = PagePosition(HorizonatalIndex, VerticalIndex, current);
}

void SnapPager::ShowNextLeft(engine::Vector2 current) {
    HorizonatalIndex = std::max(HorizonatalIndex - 1, 0);
    _targetPosition = PagePosition(HorizonatalIndex, VerticalIndex, current);
}

void SnapPager::ShowNextBottom(engine::Vector2 current) {
    VerticalIndex = std::min(VerticalIndex + 1, std::max(_verticalContentsNum - 1, 0));
    _targetPosition = PagePosition(HorizonatalIndex, VerticalIndex, current);
}

void SnapPager::ShowNextTop(engine::Vector2 current) {
    VerticalIndex = std::max(VerticalIndex - 1, 0);
    _targetPosition = PagePosition(HorizonatalIndex, VerticalIndex, current);
}

void SnapPager::BeginDrag(engine::Vector2 current) {
    // EndDrag measures the drag from here.
    _inPosition = current;
    _dragging = true;
    _isSnapable = false;
}

bool SnapPager::EndDrag(engine::Vector2& position) {
    const float dx = _inPosition.x - position.x;
    const float dy = _inPosition.y - position.y;
    // Turning needs at least two pages and a long enough drag; the horizontal axis is tested
    // first. With 5 pages and 0.2 the threshold is 0.04: leaving page 1 at 0.25 and releasing at
    // 0.27 keeps the target, so the content glides back.
    const bool turnH = _horizontalContentsNum >= 2 && std::fabs(dx) >= _pagerDistanceX;
    const bool turnV = !turnH && _verticalContentsNum >= 2 && std::fabs(dy) >= _pagerDistanceY;
    if (turnH || turnV) {
        HorizonatalIndex = Turned(HorizonatalIndex, dx, _horizontalContentsNum);
        VerticalIndex = Turned(VerticalIndex, dy, _verticalContentsNum);
        _targetPosition = PagePosition(HorizonatalIndex, VerticalIndex, position);
    }
    _dragging = false;
    _isSnapable = true;
    // Reported here because Frame would stay silent: once the position equals the target and the
    // flag is cleared, it returns early.
    if (Arrived(position)) {
        _isSnapable = false;
        position = _targetPosition;
        return true;
    }
    return false;
}

bool SnapPager::Frame(engine::Vector2& position, int targetFrameRate) {
    if (_dragging) return false;
    // At rest. This keeps an arrival from being reported again each frame, while a new target,
    // being away from the position, starts a glide even with the flag cleared.
    if (!_isSnapable && NearlyEqual(position, _targetPosition)) return false;
    // The share of the remaining way covered in this frame, based on the target rate and not on
    // elapsed time. A rate of 0 or less falls back to 30, which avoids a division by zero.
    const float t = Smoothness / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 30);
    position = engine::Vector2::Lerp(position, _targetPosition, t);
    if (Arrived(position)) {
        _isSnapable = false;
        // Easing by a share of the rest only approaches the target, so the last bit is closed by
        // assignment.
        position = _targetPosition;
        return true;
    }
    return false;
}

} // namespace AppPlayerView
