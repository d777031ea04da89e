#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/Log.h"
#include "platform/Text.h"

namespace platform {
namespace {

struct Store {
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, std::string, std::less<>> file;
    bool fileLoaded = false;
    Settings::ProblemSink problems;
};

Store& TheStore() {
    static Store s;
    return s;
}

bool ReadFileInto(const std::filesystem::path& path, std::map<std::string, std::string, std::less<>>& out,
                  bool missingIsError) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (missingIsError) Settings::ReportProblem("Settings: cannot read the settings file " + path.string());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view t = Text::Trim(line);
        if (t.empty() || t[0] == '#') continue;
        auto eq = t.find('=');
        std::string name = eq == std::string::npos ? std::string() : std::string(Text::Trim(t.substr(0, eq)));
        if (name.empty()) {
            Settings::ReportProblem("Settings: ignored line " + std::to_string(number) + " of " + path.string(),
                                    engine::LogLevel::Warning);
            continue;
        }
        out[name] = std::string(Text::Trim(t.substr(eq + 1)));
    }
    return true;
}

void EnsureFile() {
    Store& s = TheStore();
    if (s.fileLoaded) return;
    s.fileLoaded = true;
    if (const char* env = std::getenv("DUNGEON_SETTINGS_FILE"); env && *env) {
        ReadFileInto(env, s.file, true);
        return;
    }
    std::error_code ec;
    auto path = Settings::DefaultFilePath();
    if (!path.empty() && std::filesystem::exists(path, ec)) ReadFileInto(path, s.file, true);
}

} // namespace

std::string Settings::EnvironmentName(std::string_view name) {
    std::string env = "DUNGEON_";
    for (char c : name)
        env.push_back(c == '.' || c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return env;
}

std::filesystem::path Settings::DefaultFilePath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "dungeon-client" / "settings.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "dungeon-client" / "settings.conf";
    return {};
}

std::optional<std::string> Settings::Get(std::string_view name) {
    Store& s = TheStore();
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    if (const char* env = std::getenv(EnvironmentName(name).c_str()); env && *env) return std::string(env);
    EnsureFile();
    if (auto it = s.file.find(name); it != s.file.end()) return it->second;
    return std::nullopt;
}

bool Settings::LoadFile(const std::filesystem::path& path) {
    std::map<std::string, std::string, std::less<>> values;
    if (!ReadFileInto(path, values, true)) return false;
    Store& s = TheStore();
    s.file = std::move(values);
    s.fileLoaded = true;
    return true;
}

void Settings::ClearFile() {
    Store& s = TheStore();
    s.file.clear();
    s.fileLoaded = true;
}

void Settings::SetOverride(std::string_view name, std::string_view value) {
    TheStore().overrides[std::string(name)] = std::string(value);
}

void Settings::ClearOverride(std::string_view name) {
    auto& o = TheStore().overrides;
    if (auto it = o.find(name); it != o.end()) o.erase(it);
}

void Settings::ClearOverrides() { TheStore().overrides.clear(); }

void Settings::SetProblemSink(ProblemSink sink) { TheStore().problems = std::move(sink); }

void Settings::ReportProblem(std::string_view text, engine::LogLevel level) {
    if (const ProblemSink& sink = TheStore().problems)
        sink(text);
    else
        engine::Log::Write(level, text);
}

} // namespace platform
