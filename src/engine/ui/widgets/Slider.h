#pragma once
#include "engine/Ref.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by its fill rectangle (anchored from the
// start to the normalised value) and its handle. Pressing or dragging along the fill's (or
// handle's) parent rectangle sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_min; }
    void SetMinValue(float v);
    float maxValue() const { return m_max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_whole; }
    void SetWholeNumbers(bool v);
    float value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    UiEvent<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisualRects();
    void UpdateDrag(const PointerEventData& data);
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_whole = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    UiEvent<float> m_onValueChanged;
};

} // namespace engine
