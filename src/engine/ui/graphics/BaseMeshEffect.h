#pragma once
#include <vector>

#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/graphics/UIVertex.h"

namespace engine {

class Graphic;

// Rewrites the mesh of the graphic on its object each time that mesh is rebuilt, while the
// effect is enabled. Enabling or disabling it rebuilds the mesh.
class BaseMeshEffect : public UiBehaviour {
public:
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
    Graphic* graphic() const;

protected:
    BaseMeshEffect() : UiBehaviour(kMeshEffect) {}
    void OnEnable() override;
    void OnDisable() override;
    // Asks for the mesh to be rebuilt (after a change of the effect's own settings).
    void Refresh() const;
};

} // namespace engine
