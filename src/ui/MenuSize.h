#pragma once

namespace AppPlayerView {

// The dialog frame presets.
enum class MenuSize { Minimum, S, M, L };

} // namespace AppPlayerView
