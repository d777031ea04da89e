#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace Api {

// One banner of the home screen.
struct HomeBanner {
    // What "Link" names.
    enum class LinkType : int32_t { WebPage = 1, AppScreen = 2 };
    // The caption under the banner.
    enum class WordType : int32_t { None = 0, EndDate = 1, Word = 2 };

    int32_t Id = 0;
    int32_t HomeBannerId = 0;
    // LinkType: a web page shown in the web view, or a screen of the app optionally followed by
    // "/" and an id.
    int32_t Type = 0;
    std::string ImageName;
    std::string Link;
    std::string StartDate;
    std::string EndDate;
    // WordType: nothing, the end date followed by "まで開催中!!", or DisplayWord.
    int32_t DisplayWordType = 0;
    std::string DisplayWord;
    std::string CreatedAt;
    std::string UpdatedAt;
};

BOOST_DESCRIBE_STRUCT(HomeBanner, (),
                      (Id, HomeBannerId, Type, ImageName, Link, StartDate, EndDate, DisplayWordType, DisplayWord,
                       CreatedAt, UpdatedAt))

} // namespace Api
