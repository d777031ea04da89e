#pragma once
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/Templates.h"

namespace AppPlayerView {

class Menu;

// Which screen class answers a requested type, and where its template is: "Templates/Menu/"
// and the class's simple name. A key may be the screen class itself or an interface that lower
// layers name instead (ICommonButtonMessageMenu for CommonButtonMessageMenu).
class MenuClassRegistry {
public:
    static constexpr const char* TEMPLATE_FOLDER = "Templates/Menu/";

    struct Entry {
        std::type_index screenClass; // the class that is made and cached
        std::string templatePath;
    };

    template <class TMenu> static void Register() { Add(typeid(TMenu), typeid(TMenu), PathOf<TMenu>()); }
    template <class TKey, class TMenu> static void RegisterAlias() {
        Add(typeid(TKey), typeid(TMenu), PathOf<TMenu>());
    }
    static std::optional<Entry> Find(std::type_index key);
    template <class TMenu> static std::string PathOf() { return engine::Templates::PathOf<TMenu>(TEMPLATE_FOLDER); }

private:
    static void Add(std::type_index key, std::type_index screenClass, std::string path);
};

} // namespace AppPlayerView
