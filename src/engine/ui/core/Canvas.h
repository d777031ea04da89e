#pragma once
#include "engine/Ref.h"
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

class Camera;
class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a user-interface tree (or a nested canvas inside one). A root screen canvas
// covers the screen: the UI pass sizes its rectangle to the screen divided by the scale
// factor and places it so that its units times the factor are screen pixels. Overlay
// canvases sit above every camera canvas; among each kind the higher sorting order is on top.
// A nested canvas draws with its own sorting order only when it overrides sorting.
class Canvas final : public UiBehaviour {
public:
    Canvas() : UiBehaviour(kCanvas) {}

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera a ScreenSpaceCamera or WorldSpace canvas is seen through (null: overlay-like).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d);

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value);
    // The order it draws and is hit with: its own when it is a root or overrides sorting,
    // otherwise its root's.
    int effectiveSortingOrder() const;

    // Screen pixels per canvas unit: from the canvas scaler in the UI pass, else as set.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_referencePixelsPerUnit = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    // Runs the UI pass of the current engine now, whatever is dirty.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class UiSystem;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1;
    float m_referencePixelsPerUnit = 100;
};

} // namespace engine
