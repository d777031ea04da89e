/*
 * Builds pooled characters by pairing a CharacterInstance with a scene object from the scene
 * object provider and linking the two through a PhysicsBody component. The return and destroy
 * calls go the other way: they follow the character's body back to its scene object and hand that
 * object to the same provider.
 */
#include "simulation/characters/CharacterProvider.h"

#include <string>

#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"

namespace GameLogic {
namespace {

// Gives null both for a null instance and for one without a body; the callers pass that null on to
// the scene object provider.
engine::GameObject* BodyObject(ICharacterInstance* instance) {
    engine::Component* body = instance ? instance->GetPhysicsBody() : nullptr;
    return body ? body->gameObject() : nullptr;
}

} // namespace

CharacterProvider::CharacterProvider(int layer)
    : m_sceneObjectProvider(std::string(), App::Binder::PersistentObjectRootTm(), layer) {}

std::shared_ptr<ICharacterInstance> CharacterProvider::instantiate() {
    auto instance = std::make_shared<CharacterInstance>();
    std::shared_ptr<engine::GameObject> object = m_sceneObjectProvider.instantiate();
    // Without a scene object the fresh instance is dropped and no spawn number is used up.
    if (!object) return nullptr;
    object->SetName("Character_" + std::to_string(sm_spawnCounter++));
    // Pooled characters outlive the room scenes; without the run's persistent root they are
    // kept as roots of their own.
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    PhysicsBody* body = object->AddComponent<PhysicsBody>();
    instance->SetPhysicsBody(body);
    body->onInstantiate(instance);
    object->SetActive(false);
    return instance;
}

void CharacterProvider::onReset() { m_sceneObjectProvider.onReset(); }

void CharacterProvider::onReturn(ICharacterInstance* instance) { m_sceneObjectProvider.onReturn(BodyObject(instance)); }

void CharacterProvider::onDestroy(ICharacterInstance* instance) {
    m_sceneObjectProvider.onDestroy(BodyObject(instance));
}

} // namespace GameLogic
