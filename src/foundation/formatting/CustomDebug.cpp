/*
 * Wraps a message in a colour tag built by GetPrefix and passes it to the engine log as
 * information or as a warning. Both entry points test whether logging is enabled first, so a
 * disabled log costs no string building.
 */
#include "foundation/formatting/CustomDebug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "foundation/formatting/StringExtensions.h"

std::string CustomDebug::GetPrefix(engine::Color color) {
    auto channel = [](float c) {
        float v = std::nearbyint(c * 255.0f);
        // NaN is replaced first because clamp would let it through to the integer conversion. The
        // clamp also keeps every channel to two hex digits, which hex relies on.
        return static_cast<unsigned>(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 255.0f));
    };
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return StringExtensions::Formats("<color={0}>", StringExtensions::Formats("#{0}", std::string(hex)));
}

void CustomDebug::Log(std::string_view logText, engine::Color color) {
    if (!engine::Log::Enabled()) return;
    engine::Log::Info(GetPrefix(color) + std::string(logText) + "</color>");
}

void CustomDebug::LogWarning(std::string_view logText, engine::Color color) {
    if (!engine::Log::Enabled()) return;
    engine::Log::Warning(GetPrefix(color) + std::string(logText) + "</color>");
}
