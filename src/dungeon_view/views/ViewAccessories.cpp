/*
 * Lends out accessories by name and takes them back through one storage shared by all callers.
 */
#include "dungeon_view/views/ViewAccessories.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/accessories/Accessory.h"
#include "ui/accessories/AccessoryStorage.h"

namespace PlayerView {

AppPlayerView::IAccessoryStorage& ViewAccessories::Storage() {
    static engine::Ref<AppPlayerView::AccessoryStorage> storage;
    // Also true once the storage object has been destroyed, so the next call builds a new one.
    if (!storage) {
        engine::GameObject* go = engine::GameObject::Create("DungeonViewAccessoryStorage");
        engine::GameObject::DontDestroyOnLoad(go);
        storage = go->AddComponent<AppPlayerView::AccessoryStorage>();
    }
    return *storage.Get();
}

AppPlayerView::Accessory* ViewAccessories::Take(const std::string& name) {
    if (name.empty()) return nullptr;
    return Storage().getAccessory(name);
}

void ViewAccessories::GiveBack(AppPlayerView::Accessory* accessory) {
    // An accessory may already have been destroyed along with its model, and such a one is not
    // returned.
    if (accessory && !accessory->IsDestroyed()) Storage().releaseAccessory(accessory);
}

} // namespace PlayerView
