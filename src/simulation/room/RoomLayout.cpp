/*
 * Reads a room layout text into a record and passes its objects to the object layout on the same
 * scene object. Awake has to run before load, since it finds or adds that object layout and gives
 * it a root. A failed read still applies a record, the default one, so settings of an earlier
 * layout do not stay.
 */
#include "simulation/room/RoomLayout.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "simulation/room/RoomDataKeys.h"
#include "simulation/room/RoomTextAssets.h"

namespace GameLogic {

void RoomLayout::Awake() {
    engine::GameObject* go = gameObject();
    App::ObjectLayout* layout = go->GetComponent<App::ObjectLayout>();
    if (!layout) layout = go->AddComponent<App::ObjectLayout>();
    layout->Id = Id;
    // The object layout clears every child of its root before placing a layout; the spawn
    // markers are children of this object, so the layout's objects get a child of their own.
    engine::Transform* objects = transform()->Find(OBJECTS_ROOT);
    if (!objects) objects = engine::GameObject::Create(std::string(OBJECTS_ROOT), transform())->transform();
    layout->Tm = objects;
    m_objectLayout = engine::Ref<App::ObjectLayout>(layout);
}

std::optional<RoomLayout::RoomLayoutData> RoomLayout::ReadData(std::string_view text, std::string_view layoutId) {
    const std::string name = std::string(RESOURCE_PATH) + std::string(layoutId);
    std::optional<boost::json::value> root = RoomDataKeys::Parse(text, name);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        engine::Log::Error("Room data " + name + " is not a JSON object");
        return std::nullopt;
    }
    // Logged before the conversion, so a misspelt key is reported even when the record then cannot
    // be read.
    RoomDataKeys::LogUnknown<RoomLayoutData>(*root, name);
    RoomLayoutData data;
    if (!App::JsonUtils::FromValue(*root, data)) return std::nullopt;
    return data;
}

bool RoomLayout::load() {
    App::ObjectLayout* layout = m_objectLayout.Get();
    // Id may have changed since Awake copied it.
    if (layout) layout->Id = Id;
    std::optional<RoomLayoutData> data;
    if (std::optional<std::string> text = RoomTextAssets::Load(std::string(RESOURCE_PATH) + Id))
        data = ReadData(*text, Id);
    if (!data) engine::Log::Error("Room layout " + Id + " could not be read; the room has no layout objects");
    Apply(data ? *data : RoomLayoutData{});
    return data.has_value();
}

void RoomLayout::Apply(const RoomLayoutData& data) {
    // The record from load() is a temporary, so this pointer is good only until Apply returns.
    // Without an object layout the settings below are still taken over.
    if (App::ObjectLayout* layout = m_objectLayout.Get()) layout->load(&data.ObjectLayout);
    LockCameraRotation = data.LockCameraRotation;
    RandomHeroSpawnpoint = data.RandomHeroSpawnpoint;
    StageColor = data.StageColor;
}

} // namespace GameLogic
