/*
 * Builds character views for a pool, with one object provider per resource key, made when the key
 * is first asked for. A new view is given its animator, then its key through postAwake, is
 * switched off, and after that has its audio wired. Returning and destroying read the key back
 * from the view to find the provider that made it.
 */
#include "dungeon_view/views/CharacterViewProvider.h"

#include "dungeon_view/views/AbstractCharacterAnimator.h"
#include "dungeon_view/views/AbstractCharacterAudio.h"
#include "engine/GameObject.h"

namespace PlayerView {

namespace {
// Gives null for a null or destroyed component, so no object is fetched through a dead view.
template <class T> engine::GameObject* ObjectOf(T* component) {
    return component && !component->IsDestroyed() ? component->gameObject() : nullptr;
}
} // namespace

std::shared_ptr<CharacterView> CharacterViewProvider::instantiate(const std::string& key) {
    auto& gop = m_gops[key];
    if (!gop)
        gop = std::make_unique<App::SceneObjectProvider>("Templates/Character/" + key, m_objectPoolParentTm.Get(),
                                                         m_layer);
    std::shared_ptr<engine::GameObject> object = gop->instantiate();
    if (!object) return nullptr;
    // An object with a parent is left to follow that parent; a root one is marked to outlive scene
    // loads.
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    CharacterView* view = object->AddComponent<CharacterView>();
    if (auto* animator = object->GetComponentInChildren<AbstractCharacterAnimator>(true)) {
        view->SetAnimator(animator);
        animator->Initialize(view);
    }
    view->postAwake(key);
    object->SetActive(false);
    if (auto* audio = object->GetComponentInChildren<AbstractCharacterAudio>(true)) audio->Initialize(view);
    return std::static_pointer_cast<CharacterView>(view->shared_from_this());
}

void CharacterViewProvider::reset() {
    for (auto& [key, gop] : m_gops) gop->onReset();
}

void CharacterViewProvider::onReturn(CharacterView* view) {
    if (!view) return;
    if (AbstractCharacterAnimator* animator = view->Animator()) animator->onCleanup();
    // With operator[] an unknown key would gain an empty provider, which reset would then
    // dereference.
    auto it = m_gops.find(view->GetKey());
    if (it != m_gops.end()) it->second->onReturn(ObjectOf(view));
}

void CharacterViewProvider::onDestroy(CharacterView* view) {
    if (!view) return;
    auto it = m_gops.find(view->GetKey());
    if (it != m_gops.end()) it->second->onDestroy(ObjectOf(view));
}

} // namespace PlayerView
