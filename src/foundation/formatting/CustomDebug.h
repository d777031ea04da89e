#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

// Debug lines wrapped in a colour tag: "<color=#RRGGBBAA>text</color>".
class CustomDebug {
public:
    static void Log(std::string_view logText, engine::Color color);
    static void LogWarning(std::string_view logText, engine::Color color);

private:
    static std::string GetPrefix(engine::Color color);
};
