#pragma once
#include <memory>

#include "foundation/pools/IInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"
#include "gameplay/systems/IDungeonBoost.h"

namespace GameLogic {

// The instance provider of the boost-box pool: each box is an empty scene object of its own
// (under the persistent object root, on the provider's layer) with a DungeonBoost, waiting
// inactive.
class DungeonBoostProvider : public IInstanceProvider<IDungeonBoost> {
public:
    explicit DungeonBoostProvider(int layer);

    std::shared_ptr<IDungeonBoost> instantiate() override;
    void onReset() override;
    void onReturn(IDungeonBoost* instance) override;
    void onDestroy(IDungeonBoost* instance) override;

    // Numbers the boxes' scene objects across providers.
    static inline int sm_spawnCounter = 0;

private:
    App::SceneObjectProvider m_sceneObjectProvider;
};

} // namespace GameLogic
