#pragma once
#include <cstdint>

namespace AppPlayerView {

// What lower layers need of the mission screen: its tabs. The screen itself belongs to the
// commerce menus.
class IMissionMenu {
public:
    enum class State : int32_t { Daily = 0, Normal = 1, Special = 2, Event = 3 };

protected:
    ~IMissionMenu() = default;
};

} // namespace AppPlayerView
