#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/core/Rect.h"

namespace DebugView {

// The development builds' overlay of the errors and warnings written to the log. While enabled
// it is the log's sink (lines still go to the standard error stream); each frame it lays out
// the immediate-mode calls the window's debug GUI draws.
class GuiErrorLogger final : public engine::Component {
public:
    // One drawn text field.
    struct Line {
        engine::Rect rect;
        std::string text;
        engine::Color color;
    };
    // The frame's immediate-mode calls: a scroll view and its text fields (none without
    // entries).
    struct Frame {
        bool drawn = false;
        int fontSize = 0;
        engine::Rect scrollView;
        engine::Rect content;
        engine::Vector2 scrollPosition;
        std::vector<Line> lines;
    };

    const std::vector<std::string>& Errors() const { return m_errors; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    const Frame& LastFrame() const { return m_frame; }
    // Each line break becomes a space, and the stack trace follows " -- ".
    static std::string Entry(std::string_view message, std::string_view stackTrace);
    void HandleLog(engine::LogLevel level, std::string_view message, std::string_view stackTrace);
    // Lays out the overlay for a screen of that size.
    void OnGUI(int screenWidth, int screenHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    engine::Vector2 m_scrollPosition{};
    Frame m_frame;
};

// Listens to the log while enabled and does nothing with the messages.
class EmailErrorLogger final : public engine::Component {
public:
    void HandleLog(engine::LogLevel, std::string_view, std::string_view) {}
};

} // namespace DebugView
