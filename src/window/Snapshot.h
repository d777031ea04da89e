#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace window {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
    // Whether every channel but alpha is within tolerance of the other's.
    bool Near(Rgba o, int tolerance) const;
};

// A rectangle in screen pixels, y downward from the top-left corner as SDL counts.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The pixels of a drawn frame, read back for screenshot tests and files.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(int width, int height, std::vector<uint32_t> argb)
        : m_width(width), m_height(height), m_pixels(std::move(argb)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    // Transparent black outside the frame.
    Rgba At(int x, int y) const;
    // The mean colour of the part of the rectangle inside the frame.
    Rgba Average(PixelRect r) const;
    // Pixels of the rectangle farther than tolerance from the colour.
    int CountDiffering(PixelRect r, Rgba colour, int tolerance) const;
    bool SavePng(const std::filesystem::path& path) const;

private:
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_pixels;
};

} // namespace window
