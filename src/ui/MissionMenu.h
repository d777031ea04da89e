#pragma once
#include "ui/IMissionMenu.h"

namespace AppPlayerView {

// The mission screen (its tabs come from IMissionMenu, which lower layers include).
class MissionMenu : public IMissionMenu {};

} // namespace AppPlayerView
