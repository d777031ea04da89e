#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };
enum class LogTag { ASSETBUNDLE, NETWORK, SCENE };

// The engine's log. Start-up may switch it off; a sink can be injected (tests capture lines).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An information line with the text wrapped in a colour tag: "<color=red>text</color>".
    static void Colored(std::string_view text, std::string_view color);
    // "[ASSETBUNDLE] text" and so on, at information level.
    static void Tagged(LogTag tag, std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces the sink; an empty function restores the default (stderr).
    static void SetSink(Sink sink);

    static std::string_view TagName(LogTag tag);
};

} // namespace engine
