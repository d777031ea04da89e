#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

namespace PlayerView {

// The screens the HUD opens, by template name: the HUD names "ItemMenu" or "GachaMenu" and the
// layer that owns the screen says which class answers it. A later registration under a name
// replaces the earlier one, so a real screen takes over from its placeholder.
class HudScreenDirectory {
public:
    static void Register(const std::string& templateName, std::type_index screenClass);
    static std::optional<std::type_index> Find(const std::string& templateName);
    // Opens the screen on the menu stack; false (with a log line) when the name is unknown or
    // the stack refuses.
    static bool Open(const std::string& templateName, std::any parameter = {});
    // The screen of that name is the one in front and visible.
    static bool IsActive(const std::string& templateName);
    static void Clear();

private:
    static std::map<std::string, std::type_index>& Entries();
};

} // namespace PlayerView
