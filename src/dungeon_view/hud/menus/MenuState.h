#pragma once

namespace PlayerView {

// The animator states of the HUD's animated panels, as they report them.
enum class MenuState : int { SHOW = 0, MAIN = 1, HIDE = 2 };

// The HUD's four states.
enum class DungeonHudState : int { MAIN = 0, TOOLS = 1, OTHERS = 2, HIDE = 3 };

const char* NameOf(DungeonHudState state);

} // namespace PlayerView
