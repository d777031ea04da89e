/*
 * Switches the engine log on and copies each line into a list that tests can search, until
 * destruction restores the earlier on/off state.
 */
#include "LogCapture.h"

LogCapture::LogCapture() : m_wasEnabled(engine::Log::Enabled()) {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The sink holds this object's pointer, so it must be removed before the lines are destroyed.
    engine::Log::SetSink({});
    engine::Log::SetEnabled(m_wasEnabled);
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(engine::LogLevel level) const {
    size_t n = 0;
    for (const auto& l : m_lines) n += l.level == level;
    return n;
}
