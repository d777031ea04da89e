/*
 * Turns every log call into one line that passes through Write, which checks the on/off flag and
 * then hands the line to a single receiver. An injected sink takes the place of stderr rather than
 * adding to it. Both settings are shared by the whole process.
 */
#include "engine/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
bool g_enabled = true;
Log::Sink g_sink;

void DefaultSink(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
    // A string_view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!g_enabled) return;
    if (g_sink)
        g_sink(level, text);
    else
        DefaultSink(level, text);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Colored(std::string_view text, std::string_view color) {
    std::string line;
    // The fixed tag text takes 16 characters, so the appends below never outgrow the buffer.
    line.reserve(text.size() + color.size() + 17);
    line.append("<color=").append(color).append(">").append(text).append("</color>");
    Write(LogLevel::Info, line);
}

std::string_view Log::TagName(LogTag tag) {
    switch (tag) {
    case LogTag::ASSETBUNDLE: return "ASSETBUNDLE";
    case LogTag::NETWORK: return "NETWORK";
    case LogTag::SCENE: return "SCENE";
    }
    // Reached only for a value outside the enumerators; Tagged then writes "[] text".
    return "";
}

void Log::Tagged(LogTag tag, std::string_view text) {
    std::string line;
    line.append("[").append(TagName(tag)).append("] ").append(text);
    Write(LogLevel::Info, line);
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

} // namespace engine
