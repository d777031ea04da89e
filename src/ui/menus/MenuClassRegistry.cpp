/*
 * Keeps one process-wide map from a requested type to its screen class and template path, filled
 * by Register and RegisterAlias and read by MenuSystem.
 */
#include "ui/menus/MenuClassRegistry.h"

#include <unordered_map>

namespace AppPlayerView {

namespace {
// Built on first use, so registration works even during static initialization.
std::unordered_map<std::type_index, MenuClassRegistry::Entry>& Entries() {
    static std::unordered_map<std::type_index, MenuClassRegistry::Entry> entries;
    return entries;
}
} // namespace

// Registering a key again replaces its earlier entry.
void MenuClassRegistry::Add(std::type_index key, std::type_index screenClass, std::string path) {
    Entries().insert_or_assign(key, Entry{screenClass, std::move(path)});
}

std::optional<MenuClassRegistry::Entry> MenuClassRegistry::Find(std::type_index key) {
    auto it = Entries().find(key);
    if (it == Entries().end()) return std::nullopt;
    return it->second;
}

} // namespace AppPlayerView
