#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

// Built-in resources by path (without extension): templates (factories registered with
// engine::Templates), text assets and data assets (files with the extension ".asset") under
// the resource root. Missing resources give nothing and the fixed log lines; nothing throws.
class ResourceUtil {
public:
    enum class AssetKind { Template, Text, Data };
    struct Asset {
        std::string path;
        std::string name; // the last segment of the path
        AssetKind kind = AssetKind::Text;
        std::string text; // the content of a text asset
    };

    // A new copy of the template at the path, named as the template.
    static engine::GameObject* Instantiate(std::string_view path, engine::Transform* parent = nullptr);
    // The component T of a new copy (the copy is destroyed again when it has none).
    template <class T> static T* Instantiate(std::string_view path, engine::Transform* parent = nullptr) {
        engine::GameObject* go = Instantiate(path, parent);
        if (!go) return nullptr;
        if (T* c = go->GetComponent<T>()) return c;
        engine::GameObject::DestroyImmediate(go);
        LogCannotInstantiate(path);
        return nullptr;
    }
    static engine::GameObject* Instantiate(const Asset& asset, engine::Transform* parent = nullptr);
    template <class T> static T* Instantiate(const Asset& asset, engine::Transform* parent = nullptr) {
        return Instantiate<T>(asset.path, parent);
    }

    // The asset at the path, optionally only of one kind; logs "Cannot load resource at path:
    // '...'." (a warning with doNotLogError, else an error) when there is none. Data assets are
    // refused with an error.
    static std::optional<Asset> LoadSafe(std::string_view path, bool doNotLogError = false);
    static std::optional<Asset> LoadSafe(std::string_view path, AssetKind kind, bool doNotLogError = false);
    // The same without any message (data assets included).
    static std::optional<Asset> LoadUnsafe(std::string_view path);
    static std::optional<Asset> LoadUnsafe(std::string_view path, AssetKind kind);

    static bool Exists(std::string_view path);
    static bool Exists(std::string_view path, AssetKind kind);

    // The file assets directly in a folder, in the store's (sorted) order. Registered templates
    // are not listed: the engine's template registry has no listing.
    static std::vector<Asset> LoadResourcesAtPath(std::string_view folder);
    static std::vector<Asset> LoadResourcesAtPath(std::string_view folder, AssetKind kind);

    // A copy of the template placed at the world position and rotation.
    static engine::GameObject* InstantiateSceneObject(std::string_view path, engine::Vector3 position,
                                                      engine::Quaternion rotation);

private:
    static void LogCannotInstantiate(std::string_view path);
    static std::optional<AssetKind> KindAt(std::string_view path);
};
