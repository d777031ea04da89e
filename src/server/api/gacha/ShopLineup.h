#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "server/api/gacha/GachaFeatures.h"
#include "server/api/gacha/GachaSettings.h"

namespace Api::Gacha {

// One gacha lineup: its period and texts for display, its roll options and featured pieces.
struct ShopLineup {
    int32_t LineupId = 0;
    std::string StartDate;
    std::string EndDate;
    // Display order.
    int32_t Priority = 0;
    std::string Name;
    std::string Description;
    // The banner sprite's name.
    std::string BannerImageName;
    // The id of the lineup's notice page.
    int32_t NoticeId = 0;
    std::string ShowDate;
    std::string StartDateText;
    std::string EndDateText;
    int32_t GachaType = 0;
    int32_t RemainingRollCount = 0;
    std::vector<Api::Gacha::GachaSettings> GachaSettings;
    std::vector<Api::Gacha::GachaFeatures> GachaFeatures;

    // Featured pieces that are neither a weapon nor an armour piece, or whose element is not one
    // of the four, cannot be shown: they are dropped with a log line.
    void OnAfterDeserialize();
};

BOOST_DESCRIBE_STRUCT(ShopLineup, (),
                      (LineupId, StartDate, EndDate, Priority, Name, Description, BannerImageName, NoticeId, ShowDate,
                       StartDateText, EndDateText, GachaType, RemainingRollCount, GachaSettings, GachaFeatures))

} // namespace Api::Gacha
