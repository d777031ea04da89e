/*
 * Gathers errors and warnings from the log and lays them out as a scrollable overlay. Enabling
 * installs a sink that feeds HandleLog, which sorts entries into two lists; each Update rebuilds
 * the frame from those lists. Disabling clears the sink but keeps the entries gathered so far.
 */
#include "dungeon_view/hud/debug/GuiErrorLogger.h"

#include <cmath>
#include <cstdio>

#include "engine/input/Screen.h"

namespace DebugView {

namespace {
std::string Flattened(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}
} // namespace

std::string GuiErrorLogger::Entry(std::string_view message, std::string_view stackTrace) {
    return Flattened(message) + " -- " + Flattened(stackTrace);
}

void GuiErrorLogger::HandleLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
    if (level == engine::LogLevel::Error)
        m_errors.push_back(Entry(message, stackTrace));
    else if (level == engine::LogLevel::Warning)
        m_warnings.push_back(Entry(message, stackTrace));
}

void GuiErrorLogger::OnEnable() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        // A string view need not end in a zero byte, so the length is passed with it.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        // The sink receives no stack trace, so a message "boom" is stored as "boom -- ".
        HandleLog(level, text, {});
    });
}

void GuiErrorLogger::OnDisable() { engine::Log::SetSink({}); }

void GuiErrorLogger::Update() { OnGUI(engine::Screen::width(), engine::Screen::height()); }

void GuiErrorLogger::OnGUI(int screenWidth, int screenHeight) {
    m_frame = Frame{};
    const size_t entries = m_errors.size() + m_warnings.size();
    if (entries == 0) return;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const int fontSize = static_cast<int>(std::lround(0.025f * h));
    m_frame.drawn = true;
    m_frame.fontSize = fontSize;
    m_frame.scrollView = {10, 0.19f * h, w - 20, 0.64f * h};
    // One font height per entry plus a margin of 20: on a screen 1000 high the font is 25, so
    // three entries need 95, with lines at 0, 25 and 50.
    m_frame.content = {0, 0, 75000, static_cast<float>(fontSize) * static_cast<float>(entries) + 20};
    m_frame.scrollPosition = m_scrollPosition;
    float y = 0;
    auto add = [&](const std::string& text, engine::Color color) {
        m_frame.lines.push_back({{0, y, w - 10, m_frame.content.height}, text, color});
        y += static_cast<float>(fontSize);
    };
    for (const auto& e : m_errors) add(e, {1, 0.1f, 0.1f, 1});
    for (const auto& e : m_warnings) add(e, {1, 1, 0, 1});
}

} // namespace DebugView
