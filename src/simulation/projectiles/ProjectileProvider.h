#pragma once
#include <memory>

#include "foundation/pools/IInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"

namespace GameLogic {

class ProjectileInstance;

// The instance provider of the projectile pool: each shot gets an empty scene object of its own
// (under the persistent object root, on the provider's layer) named "Projectile_<n>", and waits
// inactive.
class ProjectileProvider : public IInstanceProvider<ProjectileInstance> {
public:
    explicit ProjectileProvider(int layer);

    std::shared_ptr<ProjectileInstance> instantiate() override;
    void onReset() override;
    void onReturn(ProjectileInstance* instance) override;
    void onDestroy(ProjectileInstance* instance) override;

    // Numbers the shots' scene objects across providers; never reset.
    static inline int sm_spawnCounter = 0;

private:
    App::SceneObjectProvider m_gop;
};

} // namespace GameLogic
