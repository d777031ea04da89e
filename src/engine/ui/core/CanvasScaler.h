/*
 * Holds the settings that turn a screen size into a canvas scale factor. A setter stores its value
 * and calls Changed(), while ScaleFor() does the sum on demand and leaves the canvas alone.
 * UiSystem::UpdateScales() asks for the factor when scales are dirty and the scaler is active, and
 * writes it to the root canvas itself.
 */
#pragma once
#include "engine/Math.h"
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// Sets its canvas's scale factor from the screen size in every UI pass where either changed.
class CanvasScaler final : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    // No kind bits, so the tree build files it under no node field; the scale step finds it with
    // GetComponent on the root canvas's object.
    CanvasScaler() : UiBehaviour(0) {}

    ScaleMode uiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode) {
        m_mode = mode;
        Changed();
    }
    Vector2 referenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 r) {
        m_reference = r;
        Changed();
    }
    ScreenMatchMode screenMatchMode() const { return m_match; }
    void SetScreenMatchMode(ScreenMatchMode m) {
        m_match = m;
        Changed();
    }
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    // The value is stored as given, without clamping to 0..1.
    void SetMatchWidthOrHeight(float v) {
        m_matchWidthOrHeight = v;
        Changed();
    }
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) {
        m_referencePixelsPerUnit = v;
        Changed();
    }
    // The factor in constant-pixel-size mode.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float v) {
        m_scaleFactor = v;
        Changed();
    }

    // The factor for a screen of that size.
    float ScaleFor(Vector2 screen) const;

private:
    void Changed();
    ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_reference{750, 1334};
    ScreenMatchMode m_match = ScreenMatchMode::Expand;
    float m_matchWidthOrHeight = 0;
    float m_referencePixelsPerUnit = 100;
    float m_scaleFactor = 1;
};

} // namespace engine
