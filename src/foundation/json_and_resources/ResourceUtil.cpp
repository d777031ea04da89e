/*
 * Finds resources by path and sorts them into templates, data assets and text. KindAt makes that
 * choice for the loading and existence calls, while the instantiating calls ask the template
 * registry directly. The LoadUnsafe forms fail without a log line of their own; the LoadSafe forms
 * pass their result through Checked, which logs failures and refuses data assets.
 */
#include "foundation/json_and_resources/ResourceUtil.h"

#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafePath.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace {

// The part after the last slash: "props/trees/Oak" gives "Oak". A path without a slash is returned
// whole, and one that ends in a slash gives an empty name.
std::string NameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The extension is added here, so callers pass the path without it. With the error_code overload,
// a file system error counts as "no such file" instead of throwing.
bool DataAssetExists(std::string_view path) {
    auto file = engine::JoinConfined(engine::Resources::Root(), path);
    if (!file) return false;
    *file += ".asset";
    std::error_code ec;
    return std::filesystem::is_regular_file(*file, ec);
}

} // namespace

void ResourceUtil::LogCannotInstantiate(std::string_view path) {
    engine::Log::Error("Cannot instantiate resource at path: '" + std::string(path) + "'.");
}

// The order decides when one path matches several kinds: a template wins over a data asset, and a
// data asset over text. Templates are looked up before the path is confined to the resource root,
// so they need no file there.
std::optional<ResourceUtil::AssetKind> ResourceUtil::KindAt(std::string_view path) {
    if (engine::Templates::Has(path)) return AssetKind::Template;
    if (!engine::JoinConfined(engine::Resources::Root(), path)) return std::nullopt;
    if (DataAssetExists(path)) return AssetKind::Data;
    if (engine::Resources::Exists(path)) return AssetKind::Text;
    return std::nullopt;
}

engine::GameObject* ResourceUtil::Instantiate(std::string_view path, engine::Transform* parent) {
    if (!engine::Templates::Has(path)) {
        LogCannotInstantiate(path);
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(path, parent);
    if (!go) {
        LogCannotInstantiate(path);
        return nullptr;
    }
    go->SetName(NameOf(path));
    return go;
}

// Only the path is used, so the template is looked up again and a text asset ends in the logged
// failure.
engine::GameObject* ResourceUtil::Instantiate(const Asset& asset, engine::Transform* parent) {
    return Instantiate(asset.path, parent);
}

std::optional<ResourceUtil::Asset> ResourceUtil::LoadUnsafe(std::string_view path) {
    std::optional<AssetKind> kind = KindAt(path);
    if (!kind) return std::nullopt;
    Asset asset{std::string(path), NameOf(path), *kind, {}};
    // Only text assets carry content; for the other kinds the text stays empty and the caller gets
    // just path, name and kind.
    if (*kind == AssetKind::Text) {
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) return std::nullopt;
        asset.text = std::move(*text);
    }
    return asset;
}

std::optional<ResourceUtil::Asset> ResourceUtil::LoadUnsafe(std::string_view path, AssetKind kind) {
    std::optional<Asset> asset = LoadUnsafe(path);
    if (asset && asset->kind != kind) return std::nullopt;
    return asset;
}

namespace {

// The flag only lowers a failed load to a warning. A data asset is logged as an error whatever the
// flag says.
std::optional<ResourceUtil::Asset> Checked(std::optional<ResourceUtil::Asset> asset, std::string_view path,
                                           bool doNotLogError) {
    if (!asset) {
        std::string line = "Cannot load resource at path: '" + std::string(path) + "'.";
        if (doNotLogError)
            engine::Log::Warning(line);
        else
            engine::Log::Error(line);
        return std::nullopt;
    }
    if (asset->kind == ResourceUtil::AssetKind::Data) {
        engine::Log::Error("Cannot load the data asset at path: '" + std::string(path) +
                           "' while the program runs; instantiate it instead.");
        return std::nullopt;
    }
    return asset;
}

} // namespace

std::optional<ResourceUtil::Asset> ResourceUtil::LoadSafe(std::string_view path, bool doNotLogError) {
    return Checked(LoadUnsafe(path), path, doNotLogError);
}

std::optional<ResourceUtil::Asset> ResourceUtil::LoadSafe(std::string_view path, AssetKind kind, bool doNotLogError) {
    std::optional<Asset> asset = LoadUnsafe(path);
    // A wrong kind becomes a plain load failure, but a data asset is kept so that Checked can log
    // its more specific message. Asking for Data here thus never yields an asset.
    if (asset && asset->kind != kind && asset->kind != AssetKind::Data) asset.reset();
    return Checked(std::move(asset), path, doNotLogError);
}

bool ResourceUtil::Exists(std::string_view path) { return KindAt(path).has_value(); }

// An empty optional equals no kind, so a path that is not found gives false.
bool ResourceUtil::Exists(std::string_view path, AssetKind kind) { return KindAt(path) == kind; }

// Entries that fail to load are skipped without a log line here. Data assets are included, unlike
// in LoadSafe.
std::vector<ResourceUtil::Asset> ResourceUtil::LoadResourcesAtPath(std::string_view folder) {
    std::vector<Asset> out;
    for (const std::string& path : engine::Resources::List(folder)) {
        std::optional<Asset> asset = LoadUnsafe(path);
        if (asset) out.push_back(std::move(*asset));
    }
    return out;
}

std::vector<ResourceUtil::Asset> ResourceUtil::LoadResourcesAtPath(std::string_view folder, AssetKind kind) {
    std::vector<Asset> out;
    // The loop keeps the returned list alive until it ends, so its elements can be moved out.
    for (Asset& a : LoadResourcesAtPath(folder))
        if (a.kind == kind) out.push_back(std::move(a));
    return out;
}

// Created without a parent, then placed by the given position and rotation.
engine::GameObject* ResourceUtil::InstantiateSceneObject(std::string_view path, engine::Vector3 position,
                                                         engine::Quaternion rotation) {
    if (!engine::Templates::Has(path)) {
        engine::Log::Error("Cannot instantiate SceneObject at path: '" + std::string(path) + "'.");
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(path, nullptr);
    if (!go) {
        engine::Log::Error("Cannot instantiate SceneObject at path: '" + std::string(path) + "'.");
        return nullptr;
    }
    go->SetName(NameOf(path));
    go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}
