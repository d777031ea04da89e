#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentBuilder.h"
#include "content/ContentServer.h"

namespace content {

// The content server of a test program or benchmark: one per process, on a free loopback port,
// serving a scratch folder that is removed at exit. Starting it points the client's content
// address setting at it (the client reads that setting once), so create it before any client
// code reads the address.
class LocalContent {
public:
    static LocalContent& Shared();

    ContentServer& Server() { return m_server; }
    const std::filesystem::path& Root() const { return m_root; }
    // The folder of one version's files.
    std::filesystem::path Folder(int version) const { return ContentBuilder::VersionFolder(m_root, version); }

    // Builds the bundles as that version with the client's bundle key; false with the reason.
    bool Publish(int version, const std::vector<BundleSource>& bundles, std::string* error = nullptr);
    // A version number not published yet in this process.
    int NextVersion() { return ++m_lastVersion; }

    ~LocalContent();

private:
    LocalContent();
    std::filesystem::path m_root;
    ContentServer m_server;
    int m_lastVersion = 0;
};

} // namespace content
