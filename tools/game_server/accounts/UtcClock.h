#pragma once
#include <string>

namespace game_server {

// The server's dates, in the form its rows carry ("YYYY-MM-DD hh:mm:ss", UTC), which also
// sorts as text.
class UtcClock {
public:
    static std::string Now();
    // Whole days from now (negative for the past).
    static std::string DaysFromNow(int days);
};

} // namespace game_server
