#pragma once
#include <filesystem>
#include <string>

#include "window/Snapshot.h"

namespace window_test {

// Writes the frame as screenshots/<name>.png under the test's working folder (the build
// folder), to be looked at; the tests check probes, never whole images.
inline void Keep(const window::Snapshot& shot, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories("screenshots", ec);
    shot.SavePng(std::filesystem::path("screenshots") / (name + ".png"));
}

inline window::Rgba Rgb(float r, float g, float b) {
    auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
    return {byte(r), byte(g), byte(b), 255};
}

} // namespace window_test
