/*
 * Scrolls by changing the content's anchored position, judged by two boxes, the view and the
 * content, both in the viewport's space. The drag handlers place the content relative to where the
 * drag began. LateUpdate springs or glides it while no drag is on, samples the velocity during
 * one, and raises onValueChanged when a box or the position differs from the last snapshot. Offset
 * is the rule they share: the correction that brings the content back to the view's edges.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The result approaches the view size but never reaches it, and keeps the sign of the input.
// Stretching by 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A damped spring step towards the target. The velocity is read and written, so the caller must
// carry it from frame to frame; dt must be above zero because it is a divisor.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // The polynomial approximates e^x, so this is close to e^-x without calling the library
    // function.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // If the step passed the target, it lands exactly on it and the velocity becomes 0, which
    // prevents swinging about the edge.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::content() const { return m_content.Get(); }
void ScrollRect::SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}
void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }

Rect ScrollRect::viewRect() const {
    RectTransform* v = viewport();
    return v ? v->screenRect() : Rect{};
}

// Takes the first snapshot, so the first LateUpdate stays silent unless something has changed
// since.
void ScrollRect::Start() {
    m_prevPosition = ContentPosition();
    m_prevView = ViewBounds();
    m_prevContent = ContentBounds();
    m_hasPrev = true;
}

void ScrollRect::OnDisable() {
    // Later drag events are ignored until a new drag begins.
    m_dragging = false;
    m_velocity = {};
}

Vector2 ScrollRect::ContentPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller asked for.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    const Rect r = v->rect();
    return {r.min(), r.max()};
}

// The content's rectangle in the viewport's space (its parent, unrotated), grown to the
// viewport's size about its pivot when smaller, as the edges are then the viewport's.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    if (!c) return {};
    RectTransform* v = viewport();
    const Rect r = c->rect();
    const Vector3 local = c->transform()->localPosition();
    const Vector3 scale = c->transform()->localScale();
    // A local position of 10, a rectangle from -50 to 50 and a scale of 2 give -90 to 110.
    Bounds b{{local.x + r.xMin() * scale.x, local.y + r.yMin() * scale.y},
             {local.x + r.xMax() * scale.x, local.y + r.yMax() * scale.y}};
    if (v && c->parentRect() != v) {
        // Not directly under the viewport: take both through the world.
        const auto corners = c->GetWorldCorners();
        const Vector3 a = v->transform()->InverseTransformPoint(corners[0]);
        const Vector3 d = v->transform()->InverseTransformPoint(corners[2]);
        // Taking the smaller and larger of each pair keeps the box ordered when an axis is
        // mirrored.
        b = {{std::min(a.x, d.x), std::min(a.y, d.y)}, {std::max(a.x, d.x), std::max(a.y, d.y)}};
    }
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.size(), axis) - At(b.size(), axis);
        // With a view of 100, content of 60 and a pivot of 1, the minimum moves down by 40 and the
        // maximum stays, so the content rests against that edge.
        if (excess > 0) {
            const float pivot = axis == 0 ? c->pivot().x : c->pivot().y;
            At(b.min, axis) -= excess * pivot;
            At(b.max, axis) += excess * (1 - pivot);
        }
    }
    return b;
}

// Delta is a move not yet made, so callers can test a position before applying it. With a view of
// 0 to 100 and a content maximum that would land at 80, the offset is +20. The content box is at
// least as large as the view, so at most one side of an axis can show a gap.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !m_horizontal : !m_vertical) continue;
        const float min = At(content.min, axis) + At(delta, axis);
        const float max = At(content.max, axis) + At(delta, axis);
        if (min > At(view.min, axis) + 0.001f)
            At(offset, axis) = At(view.min, axis) - min;
        else if (max < At(view.max, axis) - 0.001f)
            At(offset, axis) = At(view.max, axis) - max;
    }
    return offset;
}

Vector2 ScrollRect::ScreenToView(Vector2 screen) const {
    RectTransform* v = viewport();
    if (!v) return screen;
    const Rect s = v->screenRect();
    const Rect r = v->rect();
    if (s.width <= 0 || s.height <= 0) return screen;
    // Scales between the two rectangles: with a screen rect from 100 to 300 and a local one from
    // -50 to 50, screen x 200 becomes 0.
    return {r.xMin() + (screen.x - s.xMin()) * r.width / s.width,
            r.yMin() + (screen.y - s.yMin()) * r.height / s.height};
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.size(), axis) - At(view.size(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    // A view of 0 to 100 over content of -50 to 250 hides 200, and 50 / 200 gives 0.25.
    return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below
    // the view's. The value is not clamped, and the position is set directly, so this also moves
    // an axis locked for dragging.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = wantedMin - At(bounds.min, axis);
    if (std::fabs(moved) <= 0.01f) return;
    At(position, axis) += moved;
    c->SetAnchoredPosition(position);
}

// Pressing down stops a glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    // The drag works from these two starting points, not from summed steps, so rounding doesn't
    // build up and the content returns when the pointer does.
    m_pointerStart = ScreenToView(data.position);
    m_contentStart = ContentPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || !IsActiveAndEnabled()) return;
    const Vector2 pointer = ScreenToView(data.position);
    Vector2 position = m_contentStart + (pointer - m_pointerStart);
    // The boxes describe the content where it is now, so the wanted position is passed as a
    // difference from that.
    const Vector2 offset = Offset(position - ContentPosition());
    position += offset;
    // The offset has already put the content back at the edge; this lets part of the overshoot
    // through again. Pulled 100 too far in a view of 200, it shows about 43.
    if (m_movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view.size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::LateUpdate() {
    if (!content()) return;
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    const Vector2 offset = Offset({});
    if (!m_dragging && (!(offset == Vector2{}) || !(m_velocity == Vector2{})) && dt > 0) {
        Vector2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis chooses for itself: one can spring back while the other still glides.
            if (m_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, m_elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // The rate is what remains after one second, whatever the frame rate: at 0.135, a
                // speed of 1000 falls to 135. Speeds below 1 are then cut to 0 so the movement
                // ends.
                At(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                if (std::fabs(At(m_velocity, axis)) < 1) At(m_velocity, axis) = 0;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        // Tested before it is applied, so the content isn't placed beyond the edge first.
        if (m_movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
        SetContentPosition(position);
    }
    // Must come before the snapshot below is renewed, as it needs the previous position. The blend
    // smooths uneven pointer movement: at dt 0.02 the velocity goes 20% of the way to the newest
    // sample.
    if (m_dragging && m_inertia && dt > 0) {
        const Vector2 now = (ContentPosition() - m_prevPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, now, dt * 10);
    }
    const Bounds view = ViewBounds(), contentBounds = ContentBounds();
    const Vector2 position = ContentPosition();
    // A resized view or content counts too, since it can change the normalised position without a
    // scroll. The snapshot is stored before the event, so a move made by a callback is noticed at
    // the next LateUpdate.
    if (!m_hasPrev || !(view == m_prevView) || !(contentBounds == m_prevContent) || !(position == m_prevPosition)) {
        m_prevView = view;
        m_prevContent = contentBounds;
        m_prevPosition = position;
        m_hasPrev = true;
        m_onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace engine
