#pragma once
#include <memory>

#include "foundation/pools/IInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"
#include "gameplay/systems/ICharacterInstance.h"

namespace GameLogic {

// The instance provider of the character pool: each character gets an empty scene object of its
// own (under the persistent object root, on the provider's layer) with a physics body, and waits
// inactive.
class CharacterProvider : public IInstanceProvider<ICharacterInstance> {
public:
    explicit CharacterProvider(int layer);

    std::shared_ptr<ICharacterInstance> instantiate() override;
    void onReset() override;
    void onReturn(ICharacterInstance* instance) override;
    void onDestroy(ICharacterInstance* instance) override;

    // Numbers the characters' scene objects across providers.
    static inline int sm_spawnCounter = 0;

private:
    App::SceneObjectProvider m_sceneObjectProvider;
};

} // namespace GameLogic
