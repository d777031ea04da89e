#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

namespace GameLogic {

// A decoration placed at a deco marker: a floor ornament, a pillar, an obstacle or a wall piece.
// Its template may turn it by a random multiple of its rotation step about the up axis.
class DungeonDeco : public engine::Component {
public:
    // Step in degrees of the random turn; 0 for none. Set by the decoration's template.
    int RandomRotationGranularity = 0;
    // The template id (resource path) the decoration was made from.
    std::string DecoTemplateId;

    // Those below the decoration, itself included, hidden ones too; read by refresh.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
    std::vector<engine::Ref<engine::Renderer>> Renderers;

    engine::Transform* Tm() const { return transform(); }

    // Reads the particle systems, the renderers and the starting local rotation again (done
    // when the component is created).
    void refresh();
    // With a step g above 0, a turn of k x g degrees (k uniform in 0 .. 360 / g, both included)
    // applied to the starting local rotation; a negative step is logged and left alone.
    void refreshRotation();
    // Decorations are not pooled: nothing to reset.
    virtual void cleanUpForReuse() {}

protected:
    void Awake() override { refresh(); }
    void OnDestroy() override;

private:
    engine::Quaternion m_origLocalRotation = engine::Quaternion::Identity();
};

} // namespace GameLogic
