/*
 * Finds the UI system through the owning engine and marks it dirty on lifecycle events: structure
 * on creation and destruction, layout on enabling and disabling, nothing without an engine.
 */
#include "engine/ui/core/UiBehaviour.h"

#include "engine/Engine.h"
#include "engine/ui/core/UiSystem.h"

namespace engine {

UiSystem* UiBehaviour::ui() const {
    Engine* e = OwnerEngine();
    return e ? &e->Ui() : nullptr;
}

void UiBehaviour::Awake() {
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}
void UiBehaviour::OnDestroy() {
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}
void UiBehaviour::OnEnable() {
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}
void UiBehaviour::OnDisable() {
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}

} // namespace engine
