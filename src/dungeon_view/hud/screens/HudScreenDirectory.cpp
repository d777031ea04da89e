/*
 * Keeps one process-wide table from template name to screen class and opens screens through it.
 * Open and IsActive both resolve the name with Find and then ask the menu system from Binder, so
 * either one can be missing and yields false.
 */
#include "dungeon_view/hud/screens/HudScreenDirectory.h"

#include "engine/Log.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"

namespace PlayerView {

// The local static is created on first use, so a registration that runs during static
// initialisation still finds a live map.
std::map<std::string, std::type_index>& HudScreenDirectory::Entries() {
    static std::map<std::string, std::type_index> entries;
    return entries;
}

void HudScreenDirectory::Register(const std::string& templateName, std::type_index screenClass) {
    // type_index has no default constructor, so operator[] would not compile here.
    Entries().insert_or_assign(templateName, screenClass);
}

std::optional<std::type_index> HudScreenDirectory::Find(const std::string& templateName) {
    auto it = Entries().find(templateName);
    if (it == Entries().end()) return std::nullopt;
    return it->second;
}

bool HudScreenDirectory::Open(const std::string& templateName, std::any parameter) {
    const std::optional<std::type_index> screen = Find(templateName);
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    if (!screen || !menus) {
        engine::Log::Warning("HUD: no screen to open for '" + templateName + "'.");
        return false;
    }
    return menus->TransitionToMenu(*screen, std::move(parameter)) != nullptr;
}

bool HudScreenDirectory::IsActive(const std::string& templateName) {
    const std::optional<std::type_index> screen = Find(templateName);
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    return screen && menus && menus->IsActive(*screen);
}

void HudScreenDirectory::Clear() { Entries().clear(); }

} // namespace PlayerView
