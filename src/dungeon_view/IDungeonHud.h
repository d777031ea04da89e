#pragma once

#include "dungeon_view/IAnimatedProgressBar.h"
#include "dungeon_view/IFloorProgressionRibbon.h"
#include "dungeon_view/ISuperFrenzyFloorProgressionRibbon.h"

namespace PlayerView {

// The in-dungeon HUD as the layers below it use it. The widgets are the HUD's own; each reads
// null while the HUD has none.
class IDungeonHud {
public:
    virtual ~IDungeonHud() = default;
    virtual IAnimatedProgressBar* SuperFrenzyBar() = 0;
    virtual IFloorProgressionRibbon* FloorProgressionRibbon() = 0;
    virtual ISuperFrenzyFloorProgressionRibbon* SuperFrenzyFloorProgressionRibbon() = 0;
    // Shows the frenzy's top panel (and hides what the frenzy covers), or the reverse.
    virtual void ShowSuperFrenzyUI(bool iIsShow) = 0;
};

} // namespace PlayerView
