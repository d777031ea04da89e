/*
 * Tracks when a graphic's mesh is out of date and builds it again. A change raises the dirty flag
 * and tells the UI system; while the flag is up, further changes are not reported again. A rebuild
 * lowers it, then either lets the subclass update the old vertices in place or clears them, fills
 * them anew and runs the enabled effects in list order.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == m_color) return;
    m_color = color;
    SetVerticesDirty();
}

void Graphic::SetTint(Color tint) {
    if (tint == m_tint) return;
    m_tint = tint;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    if (m_meshDirty) return;
    m_meshDirty = true;
    if (UiSystem* u = ui()) u->MarkMeshDirty();
}

void Graphic::SetLayoutDirty() {
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}

RectTransform* Graphic::rectTransform() const {
    if (!m_rect || m_rect->IsDestroyed()) m_rect = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    return m_rect;
}

Canvas* Graphic::canvas() const { return m_canvas.Get(); }

int Graphic::sortingOrder() const {
    Canvas* c = canvas();
    return c ? c->effectiveSortingOrder() : 0;
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    Canvas* c = canvas();
    if (!c || !c->IsActiveAndEnabled()) return false;
    Canvas* root = c->rootCanvas();
    return !root || root->IsActiveAndEnabled();
}

void Graphic::Awake() {
    UiBehaviour::Awake();
    // Told directly, because the dirty flag starts out true and SetVerticesDirty would return
    // early.
    if (UiSystem* u = ui()) u->MarkMeshDirty();
}

void Graphic::OnEnable() {
    UiBehaviour::OnEnable();
    // Lowered first so that SetVerticesDirty reports even if the flag was already up.
    m_meshDirty = false;
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    UiBehaviour::OnDisable();
    m_meshDirty = false;
    SetVerticesDirty();
}

void Graphic::RebuildMesh() {
    RectTransform* r = rectTransform();
    RebuildMeshFor(r ? r->rect() : Rect{});
}

void Graphic::RebuildMeshFor(const Rect& rect) {
    m_meshDirty = false;
    m_meshSize = rect.size();
    if (!IsActiveAndEnabled()) {
        // Only dropping real vertices counts as a change; a mesh that was already empty keeps its
        // version.
        if (!m_vertices.empty()) ++m_meshVersion;
        m_vertices.clear();
        return;
    }
    bool effects = false;
    for (BaseMeshEffect* effect : m_effects) effects = effects || effect->IsActiveAndEnabled();
    // An in-place build counts its own changes through MeshChanged, while the full build below
    // raises the version every time. One enabled effect is enough to force the full build.
    if (!effects && PopulateMeshInPlace(m_vertices, rect)) return;
    m_vertices.clear();
    OnPopulateMesh(m_vertices, rect);
    ++m_meshVersion;
    for (BaseMeshEffect* effect : m_effects)
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(m_vertices);
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    AddQuad(vertices, rect.min(), rect.max(), Color32::From(m_color));
}

void Graphic::AddQuad(std::vector<UIVertex>& v, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    const size_t at = v.size();
    v.resize(at + 6);
    WriteQuad(v.data() + at, min, max, color, uvMin, uvMax);
}

} // namespace engine
