#pragma once
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "foundation/collections/OrderedDict.h"

class SceneObjectUtils {
public:
    using NameMap = App::OrderedDict<std::string, engine::GameObject*>;

    // Every descendant whose name contains the text, under its name; of two with the same
    // name the first stays (and the clash is logged).
    static NameMap FindChildrenWithStringInName(engine::GameObject* self, std::string_view text);
    static void FindChildrenWithStringInName(engine::GameObject* self, std::string_view text, NameMap& found);
};
