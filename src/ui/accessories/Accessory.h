#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/view/WeaponTrail.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace AppPlayerView {

// The root component of an accessory template (a body armour, a helmet, a weapon): what it
// shows, its weapon trail, and how its skinned meshes bind to a character's bones by name.
class Accessory : public engine::Component {
public:
    struct BoneInfo {
        std::string MeshName;
        std::string RootBoneName;
        std::vector<std::string> BoneNameList;
    };

    engine::Ref<engine::WeaponTrail> Trail;
    engine::Ref<engine::GameObject> RendererObject;
    std::vector<BoneInfo> BoneInfoList;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
    std::string TemplateName;

    engine::Transform* Tm();
    // Collects the particle systems under the accessory (inactive ones too); run when it is
    // created and again once its template has built the whole tree.
    void CollectParticleSystems();

    // Shows or hides the meshes; hidden particle effects move to the transparent-effects layer.
    void setVisibility(bool visible);
    // Binds each listed mesh to the bones of that name under the character root; a mesh that is
    // missing or has no skinned renderer is skipped with a log line, a missing bone left out.
    void ApplyBone(engine::Transform* root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> m_tm;
};

} // namespace AppPlayerView
