/*
 * Builds boost box views for a pool, with one directory provider per box type, made when the type
 * is first asked for. The provider's folder is joined from the resource root, the category id and
 * the type's name. The type is written onto the view at creation, and that value later leads a
 * returned or destroyed view back to its provider.
 */
#include "dungeon_view/views/DungeonBoostViewProvider.h"

#include "app/config/ConfigDungeons.h"
#include "engine/GameObject.h"

namespace PlayerView {

namespace {
template <class T> engine::GameObject* ObjectOf(T* component) {
    return component && !component->IsDestroyed() ? component->gameObject() : nullptr;
}
// The results are folder names in the resource path, so they must stay equal to the folders on
// disk.
const char* BoostFolderName(GameLogic::DungeonBoostType type) {
    switch (type) {
    case GameLogic::DungeonBoostType::EmptyBox: return "EmptyBox";
    case GameLogic::DungeonBoostType::BuffBox: return "BuffBox";
    case GameLogic::DungeonBoostType::ExplosiveBox: return "ExplosiveBox";
    case GameLogic::DungeonBoostType::ResourceBox: return "ResourceBox";
    default: return "None";
    }
}
} // namespace

std::shared_ptr<DungeonBoostView> DungeonBoostViewProvider::instantiate(const GameLogic::DungeonBoostType& type) {
    auto& gop = m_gops[type];
    if (!gop)
        gop = std::make_unique<App::SceneObjectDirectoryProvider>(
            std::string(App::ConfigDungeons::DUNGEON_BOOST_RESOURCE_PATH) + "/" + m_categoryId + "/" +
                BoostFolderName(type),
            m_objectPoolParentTm.Get(), m_layer);
    std::shared_ptr<engine::GameObject> object = gop->instantiate();
    if (!object) return nullptr;
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    DungeonBoostView* view = object->GetComponent<DungeonBoostView>();
    // A template may carry its own view with roots and template type already set; one without gets
    // a view with default fields.
    if (!view) view = object->AddComponent<DungeonBoostView>();
    view->Type = type;
    object->SetActive(false);
    return std::static_pointer_cast<DungeonBoostView>(view->shared_from_this());
}

void DungeonBoostViewProvider::reset() {
    for (auto& [type, gop] : m_gops) gop->onReset();
}

void DungeonBoostViewProvider::onReturn(DungeonBoostView* view) {
    if (!view) return;
    auto it = m_gops.find(view->Type);
    if (it != m_gops.end()) it->second->onReturn(ObjectOf(view));
}

void DungeonBoostViewProvider::onDestroy(DungeonBoostView* view) {
    if (!view) return;
    // Looked up without inserting, so a type that was never instantiated is ignored and leaves no
    // empty entry for reset to trip on.
    auto it = m_gops.find(view->Type);
    if (it != m_gops.end()) it->second->onDestroy(ObjectOf(view));
}

} // namespace PlayerView
