/*
 * Gives each test a folder named with a new UUID, so tests running side by side do not share
 * files.
 */
#pragma once
#include <filesystem>
#include <string>

#include "platform/crypto/SecureRandom.h"

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() : m_path(std::filesystem::temp_directory_path() / ("dungeon-test-" + platform::SecureRandom::NewUuid())) {
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy's destructor would delete the folder under the other object.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
