#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

RectTransform* Slider::fillRect() const { return m_fill.Get(); }
RectTransform* Slider::handleRect() const { return m_handle.Get(); }

void Slider::SetFillRect(RectTransform* r) {
    m_fill = Ref<RectTransform>(r);
    UpdateVisualRects();
}
void Slider::SetHandleRect(RectTransform* r) {
    m_handle = Ref<RectTransform>(r);
    UpdateVisualRects();
}

float Slider::Clamp(float v) const {
    v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    return m_whole ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    UpdateVisualRects();
}
void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisualRects();
}
void Slider::SetWholeNumbers(bool v) {
    m_whole = v;
    Set(m_value, true);
    UpdateVisualRects();
}
void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisualRects();
}

float Slider::normalizedValue() const {
    if (m_max == m_min) return 0;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(m_min + (m_max - m_min) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == m_value) return;
    m_value = clamped;
    UpdateVisualRects();
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisualRects() {
    const float n = normalizedValue();
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    if (RectTransform* fill = m_fill.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        float& lo = vertical ? aMin.y : aMin.x;
        float& hi = vertical ? aMax.y : aMax.x;
        if (reverse)
            lo = 1 - n;
        else
            hi = n;
        if (!(fill->anchorMin() == aMin)) fill->SetAnchorMin(aMin);
        if (!(fill->anchorMax() == aMax)) fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = m_handle.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        const float at = reverse ? 1 - n : n;
        (vertical ? aMin.y : aMin.x) = at;
        (vertical ? aMax.y : aMax.x) = at;
        if (!(handle->anchorMin() == aMin)) handle->SetAnchorMin(aMin);
        if (!(handle->anchorMax() == aMax)) handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    if (RectTransform* h = m_handle.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = m_fill.Get()) area = f->parentRect();
    if (!area) area = gameObject()->GetComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->screenRect();
    const bool vertical = m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom;
    const bool reverse = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    float t = vertical ? (data.position.y - r.yMin()) / length : (data.position.x - r.xMin()) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

} // namespace engine
