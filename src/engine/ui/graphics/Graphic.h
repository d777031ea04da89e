#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/Rect.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/graphics/UIVertex.h"

namespace engine {

class Canvas;
class RectTransform;
class Material;
class BaseMeshEffect;

// The base of everything a canvas draws (images, texts, invisible hit areas). Keeps what a
// renderer needs, filled in by the UI pass: the mesh (vertices in its own rectangle space),
// its screen rect, the clip rect of the masks above it, the alpha of the canvas groups above
// it, its canvas and its place in the drawing order. Colour and mesh changes mark it dirty;
// the pass rebuilds the mesh (running the mesh effects on the object) before drawing.
class Graphic : public UiBehaviour {
public:
    Color color() const { return m_color; }
    void SetColor(Color color);
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Whether pointer raycasts can hit it.
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    // A multiplier a selectable's transition sets (pressed, disabled); drawn as color x tint.
    Color tint() const { return m_tint; }
    void SetTint(Color tint);

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }

    RectTransform* rectTransform() const;
    // The nearest canvas above it after the last pass that saw it.
    Canvas* canvas() const;

    // What the renderer reads after the pass.
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    // Counts the rebuilds that changed the vertices: a renderer may keep what it made of them
    // while this stays the same.
    uint32_t meshVersion() const { return m_meshVersion; }
    Rect screenRect() const { return m_screenRect; }
    bool clipped() const { return m_clipped; }
    Rect clipRect() const { return m_clipRect; }
    // The product of the canvas groups' alphas above it (not its own colour's alpha).
    float inheritedAlpha() const { return m_inheritedAlpha; }
    // Position in the engine's draw list (back to front), -1 when not under a canvas.
    int drawOrder() const { return m_drawOrder; }
    int sortingOrder() const;
    // Active, enabled, and under an enabled canvas.
    bool IsDrawn() const;

    // Whether a point inside its screen rect hits it (an override may test a shape).
    virtual bool RaycastHit(Vector2 /*screenPoint*/) const { return true; }
    // Rebuilds the mesh now (the pass calls it for dirty graphics).
    void RebuildMesh();

protected:
    explicit Graphic(uint16_t extraKinds = 0) : UiBehaviour(static_cast<uint16_t>(kGraphic | extraKinds)) {}
    // Builds the mesh for the rectangle (own space). The default is one quad in the colour.
    virtual void OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect);
    // May build the whole mesh in place of the last one instead, sizing the list itself (or
    // leaving it as it is when it would come out the same), and answer true. Called only while
    // no mesh effect is enabled on the object. The default answers false.
    virtual bool PopulateMeshInPlace(std::vector<UIVertex>& /*vertices*/, const Rect& /*rect*/) { return false; }
    // Writes the quad's 6 vertices at out and returns the place after them.
    static UIVertex* WriteQuad(UIVertex* out, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin = {0, 0},
                               Vector2 uvMax = {1, 1}) {
        out[0] = {{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}};
        out[1] = {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}};
        out[2] = {{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}};
        out[3] = out[2];
        out[4] = {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}};
        out[5] = out[0];
        return out + 6;
    }
    // For an in-place build that changed the vertices.
    void MeshChanged() { ++m_meshVersion; }
    static void AddQuad(std::vector<UIVertex>& vertices, Vector2 min, Vector2 max, Color32 color,
                        Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void RebuildMeshFor(const Rect& rect);
    Color m_color = Color::White();
    Color m_tint = Color::White();
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;
    bool m_meshDirty = true;
    bool m_clipped = false;
    std::vector<UIVertex> m_vertices;
    std::vector<BaseMeshEffect*> m_effects; // refreshed with the pass's tree
    mutable RectTransform* m_rect = nullptr;
    Ref<Canvas> m_canvas;
    Vector2 m_meshSize{-1, -1};
    Rect m_screenRect;
    Rect m_clipRect;
    float m_inheritedAlpha = 1;
    int m_drawOrder = -1;
    uint32_t m_meshVersion = 0;
};

} // namespace engine
