#pragma once
#include <cstdint>

#include "gamedata/master/KindInformation.h"

namespace AppPlayerView {

// The item master detail screen as the cells open it: the menu system's key
// (TransitionToMenu<IItemMasterDetailMenu>) and its format. The screen itself belongs to the
// equipment menus.
class IItemMasterDetailMenu {
public:
    struct MenuFormat {
        MenuFormat(GameLogic::KindInformation::Kind kind_, int32_t id_) : kind(kind_), id(id_) {}
        GameLogic::KindInformation::Kind kind;
        int32_t id;
    };

protected:
    ~IItemMasterDetailMenu() = default;
};

} // namespace AppPlayerView
