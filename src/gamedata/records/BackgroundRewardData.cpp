/*
 * Formats the time spent in the background as clock text.
 */
#include "gamedata/records/BackgroundRewardData.h"

#include <cstdio>
#include <cstdlib>

namespace GameLogic {

std::string BackgroundRewardData::GetElapsedTime() const {
    // The custom time-span form writes no sign.
    const int64_t seconds = std::llabs(static_cast<int64_t>(ElapsedSeconds));
    char text[16];
    // 93784 seconds make 26 hours, 3 minutes and 4 seconds; 26 % 24 leaves 2, so the text is
    // "02:03:04".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace GameLogic
