/*
 * Holds a named block of bytes and shows it either as raw bytes or as text, without converting or
 * checking the encoding. Both factories give a shared asset that owns its bytes.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// A text or data asset: its name and its bytes as stored (room layouts and other JSON).
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    static std::shared_ptr<TextAsset> FromBundleAsset(std::string name, std::vector<uint8_t> bytes) {
        return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
    }
    static std::shared_ptr<TextAsset> FromText(std::string name, std::string_view text) {
        return std::make_shared<TextAsset>(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
    }

    const std::string& name() const { return m_name; }
    std::span<const uint8_t> bytes() const { return m_bytes; }
    // A view into the asset's own bytes, with no terminating zero; it must not outlive the asset.
    std::string_view text() const { return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()}; }

private:
    std::string m_name;
    std::vector<uint8_t> m_bytes;
};

} // namespace App
