#include "app/storage/Global.h"

#include <cstdint>
#include <cstdlib>

#include "app/config/BuildSettings.h"
#include "app/storage/GlobalData.h"

namespace Const {
namespace {

// The "000000" number format: at least six digits, a minus sign in front of negatives.
std::string SixDigits(int32_t v) {
    const int64_t wide = v;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return wide < 0 ? "-" + digits : digits;
}

} // namespace

const std::string& Global::AssetBaseUrl() {
    static const std::string v = App::BuildSettings::ContentBaseUrl() + "/{0}/EncryptedAndroid/";
    return v;
}

const std::string& Global::ManifestFileUrl() {
    static const std::string v = AssetBaseUrl() + "Android";
    return v;
}

const std::string& Global::ApiDebugKey() { return App::BuildSettings::DebugKey(); }

std::string Global::GetAssetBundleUrl(std::string_view pattern) {
    const std::string version = SixDigits(GlobalData::Get().AssetbundleVersion);
    std::string out;
    out.reserve(pattern.size() + version.size());
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += version;
            i += 3;
        } else {
            out.push_back(pattern[i++]);
        }
    }
    return out;
}

} // namespace Const
