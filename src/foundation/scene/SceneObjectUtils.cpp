/*
 * Gathers the descendants whose names contain a text, walking depth first with one map shared by
 * the whole recursion.
 */
#include "foundation/scene/SceneObjectUtils.h"

#include "engine/Log.h"

SceneObjectUtils::NameMap SceneObjectUtils::FindChildrenWithStringInName(engine::GameObject* self,
                                                                         std::string_view text) {
    NameMap found;
    FindChildrenWithStringInName(self, text, found);
    return found;
}

// The object itself is not tested. A map that already has entries is added to, and their names
// count as clashes. An empty text matches every name.
void SceneObjectUtils::FindChildrenWithStringInName(engine::GameObject* self, std::string_view text, NameMap& found) {
    if (!self) return;
    for (engine::Transform* childTm : self->transform()->children()) {
        engine::GameObject* child = childTm->gameObject();
        if (child->name().find(text) != std::string::npos) {
            if (found.contains(child->name()))
                engine::Log::Error("SceneObjectUtils::FindChildrenWithStringInName -> the object " + self->name() +
                                   " contains two nodes with the same name " + child->name());
            else
                found.add(child->name(), child);
        }
        // Runs whether or not the child matched, so matches below a match are found too.
        FindChildrenWithStringInName(child, text, found);
    }
}
