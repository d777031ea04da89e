/*
 * Fills the component's transform with template copies described by a layout record, either handed
 * in or read as JSON from a text asset. Each load first destroys the transform's children and
 * drops the held record, then obtains the new one and places its objects. A failed read therefore
 * leaves nothing placed and no current layout.
 */
#include "foundation/json_and_resources/ObjectLayout.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "foundation/json_and_resources/ResourceUtil.h"

namespace App {

void ObjectLayout::Awake() { Tm = transform(); }

void ObjectLayout::load(const Layout* layout) {
    clear();
    if (layout)
        m_layout = *layout;
    else if (!deserialize(Id))
        return;
    instantiateLayoutObjects();
}

void ObjectLayout::clear() {
    destroyLayoutObjects();
    m_layout.reset();
}

bool ObjectLayout::deserialize(const std::string& id) {
    std::string path = ResourcePath + "/" + id;
    std::optional<ResourceUtil::Asset> asset = ResourceUtil::LoadSafe(path, ResourceUtil::AssetKind::Text);
    if (!asset) {
        engine::Log::Error("Object layout not found: " + path);
        return false;
    }
    std::optional<Layout> layout = JsonUtils::Deserialize<Layout>(asset->text);
    if (!layout) return false; // the reader has logged why
    m_layout = std::move(layout);
    return true;
}

// Needs m_layout to be set; load returns before this call when the read fails.
void ObjectLayout::instantiateLayoutObjects() {
    engine::Transform* parent = Tm ? Tm : transform();
    for (const LayoutObject& o : m_layout->Objects) {
        engine::GameObject* go = ResourceUtil::Instantiate(o.TemplateId);
        if (!go) continue; // logged; the others are still placed
        // Parented before the local values are set, so these are relative to the parent.
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(o.Position);
        go->transform()->SetLocalRotation(o.Rotation);
        go->transform()->SetLocalScale(o.Scale);
    }
}

void ObjectLayout::destroyLayoutObjects() {
    engine::Transform* parent = Tm ? Tm : transform();
    // A copy of the list, so destroying children cannot disturb the loop. Children that did not
    // come from a layout go too.
    std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) engine::GameObject::DestroyImmediate(child->gameObject());
}

} // namespace App
