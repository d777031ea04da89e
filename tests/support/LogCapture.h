#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

// Captures the engine log for the lifetime of the object.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    // True when some captured line contains the text.
    bool Contains(const std::string& text) const;
    size_t Count(engine::LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    bool m_wasEnabled;
};
