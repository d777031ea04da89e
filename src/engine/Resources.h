#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Built-in text and data assets, loaded by path without extension ("RoomLayouts/Layout007_1")
// from one root folder (data/resources/ by default). Paths never leave the root.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The text of the asset; tries the path as given, then with ".json", ".txt" and ".bytes".
    // Nothing (and a log line) when it is missing or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    // Asset paths (without extension) directly inside a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

private:
    static std::optional<std::filesystem::path> Find(std::string_view path);
};

} // namespace engine
