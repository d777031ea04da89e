#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/Rect.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class RectTransform;

// A viewport onto a larger content rectangle (a child of the viewport) that a drag moves.
// After a drag it keeps moving by its velocity (inertia, slowing by the deceleration rate per
// second), springs back inside (elastic) or stops at the edges (clamped). The normalised
// position is 0 at the content's left / bottom and 1 at its right / top. Subclasses override
// Start and the drag handlers and call these as the base. Times are real (unscaled) time.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    // The viewport, or the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float e) { m_elasticity = e; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool v) { m_inertia = v; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    bool dragging() const { return m_dragging; }
    void StopMovement() { m_velocity = {}; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // The viewport's screen rect: what the content is clipped to.
    Rect viewRect() const;

    UiEvent<Vector2>& onValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 Offset(Vector2 delta) const;
    Vector2 ScreenToView(Vector2 screen) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentPosition(Vector2 position);
    Vector2 ContentPosition() const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_prevPosition;
    Bounds m_prevView, m_prevContent;
    bool m_hasPrev = false;
    UiEvent<Vector2> m_onValueChanged;
};

} // namespace engine
