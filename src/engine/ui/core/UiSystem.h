#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/ScreenState.h"
#include "engine/ui/core/UiNode.h"

namespace engine {

class Engine;
class Canvas;
class Camera;
class EventSystem;
class Graphic;
class GameObject;
struct RaycastResult;

// One engine's user interface: its screen, its input, and the UI pass over every canvas.
// The engine polls input at the start of each frame (the current event system then sends
// pointer events) and runs the pass after the late updates, before drawing. The pass does
// only what is dirty: (1) canvas scales from their scalers and the screen, (2) layouts,
// (3) every screen rect, alpha and clip, (4) the meshes of changed graphics, where mesh effects
// run. A frame where nothing changed costs a look over the tree and allocates nothing.
class UiSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    ScreenState& screen() { return m_screen; }
    InputState& input() { return m_input; }

    // Called by the engine: input at the start of a frame, the pass after the late updates.
    void BeginFrame();
    void RunPass();
    // Every step of the pass at once, dirty or not.
    void ForcePass();

    void MarkStructureDirty() { m_structureDirty = true; }
    void MarkLayoutDirty() { m_layoutDirty = true; }
    void MarkRectsDirty() { m_rectsDirty = true; }
    void MarkMeshDirty() { ++m_dirtyMeshes; }
    void MarkScreenChanged() { m_scaleDirty = true; }

    // Hit-testing at a screen point: canvases by sorting order (overlays above camera
    // canvases), within one the last-drawn graphic first. Runs the pass first if anything
    // is dirty. The first hit, or null; every hit in order.
    GameObject* RaycastFirst(Vector2 screenPoint, RaycastResult* result = nullptr);
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

    // Every graphic of an enabled canvas, back to front (what a renderer draws, in its order).
    const std::vector<Graphic*>& DrawList();

    // Registries the components keep.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    void AddEventSystem(EventSystem* es);
    void RemoveEventSystem(EventSystem* es);
    // The most recently enabled event system, or null.
    EventSystem* eventSystem() const { return m_eventSystems.empty() ? nullptr : m_eventSystems.back(); }

    // What the passes did so far (tests and benchmarks).
    struct Stats {
        int64_t passes = 0, structureBuilds = 0, layoutPasses = 0, rectPasses = 0, meshesBuilt = 0;
    };
    const Stats& stats() const { return m_stats; }
    // The flattened tree (after a pass).
    const std::vector<UiNode>& nodes() const { return m_nodes; }

private:
    struct CanvasInfo {
        Canvas* canvas = nullptr;
        class GraphicRaycaster* raycaster = nullptr;
        int root = 0; // index of the root canvas's info
        int node = 0;
        std::vector<int> graphics; // graphic nodes, drawing order
        int64_t drawKey[5]{};
    };
    bool AnythingDirty() const;
    bool TreeChangedUnseen() const;
    void BuildStructure();
    void AddSubtree(Transform* tm, int parent, int sibling, int canvasInfo);
    void SortCanvases();
    bool UpdateScales();
    void ComputeRects();
    void RebuildMeshes();
    bool CanvasLive(const CanvasInfo& info) const;
    template <class F> void RaycastIn(Vector2 p, F&& hit);

    Engine& m_engine;
    ScreenState m_screen;
    InputState m_input;
    std::vector<Canvas*> m_canvases;
    std::vector<Camera*> m_cameras;
    std::vector<EventSystem*> m_eventSystems;
    std::vector<UiNode> m_nodes;
    std::vector<CanvasInfo> m_infos;
    int m_infoCount = 0;
    std::vector<int> m_order; // canvas infos back to front
    std::vector<Graphic*> m_drawList;
    bool m_structureDirty = true;
    bool m_layoutDirty = true;
    bool m_rectsDirty = true;
    bool m_scaleDirty = true;
    int64_t m_dirtyMeshes = 0;
    bool m_inPass = false;
    bool m_hasCameraCanvas = false;
    Stats m_stats;
};

} // namespace engine
