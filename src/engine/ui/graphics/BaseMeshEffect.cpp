/*
 * Ties an effect to the graphic beside it: enabling, disabling or a changed setting marks that
 * graphic's mesh dirty, and nothing happens when there is no graphic.
 */
#include "engine/ui/graphics/BaseMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::Refresh() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
    UiBehaviour::OnEnable();
    Refresh();
}

void BaseMeshEffect::OnDisable() {
    UiBehaviour::OnDisable();
    Refresh();
}

} // namespace engine
