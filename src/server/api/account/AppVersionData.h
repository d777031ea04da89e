#pragma once
#include <boost/describe/class.hpp>
#include <string>

namespace Api {

// The newest app version (dotted numbers) and the store pages of both mobile platforms.
struct AppVersionData {
    std::string AppVersion;
    std::string AppStoreUrl;
    std::string PlayStoreUrl;
};
BOOST_DESCRIBE_STRUCT(AppVersionData, (), (AppVersion, AppStoreUrl, PlayStoreUrl))

} // namespace Api
