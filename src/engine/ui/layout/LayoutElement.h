/*
 * Stores per-axis size overrides and an ignore flag for one rectangle; each setter writes its
 * value and then calls Changed, which marks the UI's layout dirty so that a later pass reads the
 * new numbers.
 */
#pragma once
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// Overrides the sizes its rectangle's content reports to a layout (a value below 0 leaves the
// content's own), or takes the rectangle out of its parent's layout.
class LayoutElement final : public UiBehaviour {
public:
    LayoutElement() : UiBehaviour(kLayoutElement) {}

    bool ignoreLayout() const { return m_ignore; }
    void SetIgnoreLayout(bool v) {
        // The value is stored before the mark, and the mark is made even when the value is the
        // same as before.
        m_ignore = v;
        Changed();
    }
    float minWidth() const { return m_min[0]; }
    float minHeight() const { return m_min[1]; }
    float preferredWidth() const { return m_preferred[0]; }
    float preferredHeight() const { return m_preferred[1]; }
    float flexibleWidth() const { return m_flexible[0]; }
    float flexibleHeight() const { return m_flexible[1]; }
    void SetMinWidth(float v) {
        m_min[0] = v;
        Changed();
    }
    void SetMinHeight(float v) {
        m_min[1] = v;
        Changed();
    }
    void SetPreferredWidth(float v) {
        m_preferred[0] = v;
        Changed();
    }
    void SetPreferredHeight(float v) {
        m_preferred[1] = v;
        Changed();
    }
    void SetFlexibleWidth(float v) {
        m_flexible[0] = v;
        Changed();
    }
    void SetFlexibleHeight(float v) {
        m_flexible[1] = v;
        Changed();
    }

    // Masking the axis keeps the index at 0 (horizontal) or 1 (vertical), within the two-element
    // arrays.
    float min(int axis) const { return m_min[axis & 1]; }
    float preferred(int axis) const { return m_preferred[axis & 1]; }
    float flexible(int axis) const { return m_flexible[axis & 1]; }

private:
    void Changed();
    bool m_ignore = false;
    // All three pairs start at -1, below 0, so a new element overrides no size until a setter is
    // called. Zero is a real override.
    float m_min[2] = {-1, -1};
    float m_preferred[2] = {-1, -1};
    float m_flexible[2] = {-1, -1};
};

} // namespace engine
