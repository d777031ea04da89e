/*
 * Keeps a canvas registered with the UI system from Awake to OnDestroy and tells that system what
 * a changed setting affects: the structure for sorting, the screen for scale and plane distance,
 * both for render mode and camera. Without a UI system the setters still store the value and just
 * skip the marking.
 */
#include "engine/ui/core/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/view/Camera.h"

namespace engine {

void Canvas::Awake() {
    UiBehaviour::Awake();
    if (UiSystem* u = ui()) u->AddCanvas(this);
}

void Canvas::OnDestroy() {
    // Leaves the UI system before the base class tears down, the reverse of the order in Awake.
    if (UiSystem* u = ui()) u->RemoveCanvas(this);
    UiBehaviour::OnDestroy();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == m_renderMode) return;
    m_renderMode = mode;
    if (UiSystem* u = ui()) {
        u->MarkStructureDirty();
        u->MarkScreenChanged();
    }
}

Camera* Canvas::worldCamera() const { return m_worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = Ref<Camera>(camera);
    if (UiSystem* u = ui()) {
        u->MarkStructureDirty();
        u->MarkScreenChanged();
    }
}

void Canvas::SetPlaneDistance(float d) {
    m_planeDistance = d;
    if (UiSystem* u = ui()) u->MarkScreenChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (order == m_sortingOrder) return;
    m_sortingOrder = order;
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == m_overrideSorting) return;
    m_overrideSorting = value;
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}

void Canvas::SetScaleFactor(float factor) {
    // A zero or negative factor is ignored and the previous one stays.
    if (factor <= 0 || factor == m_scaleFactor) return;
    m_scaleFactor = factor;
    if (UiSystem* u = ui()) u->MarkScreenChanged();
}

int Canvas::effectiveSortingOrder() const {
    if (m_overrideSorting) return m_sortingOrder;
    // A nested canvas with order 10 under a root with order 5 yields 5 unless it overrides
    // sorting.
    const Canvas* root = rootCanvas();
    return root ? root->m_sortingOrder : m_sortingOrder;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* found = const_cast<Canvas*>(this);
    const Transform* tm = transform();
    // Climbs to the top without stopping at the first canvas, so the outermost one wins. With none
    // above, the result is this canvas itself, which is what isRootCanvas tests.
    for (const Transform* t = tm ? tm->parent() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

void Canvas::ForceUpdateCanvases() {
    if (Engine* e = Engine::Current()) e->Ui().ForcePass();
}

} // namespace engine
