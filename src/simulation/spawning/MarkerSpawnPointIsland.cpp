/*
 * On waking, keeps the object layout already on the island's game object, or adds one if there is
 * none.
 */
#include "simulation/spawning/MarkerSpawnPointIsland.h"

#include "engine/GameObject.h"

namespace GameLogic {

void MarkerSpawnPointIsland::Awake() {
    App::ObjectLayout* layout = gameObject()->GetComponent<App::ObjectLayout>();
    m_objectLayout = engine::Ref<App::ObjectLayout>(layout ? layout : gameObject()->AddComponent<App::ObjectLayout>());
}

} // namespace GameLogic
