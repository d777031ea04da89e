/*
 * Ties a scratch folder, a server on it and the client's address setting together for the life of
 * the process.
 */
#include "content/LocalContent.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/config/BuildSettings.h"
#include "platform/Settings.h"
#include "platform/crypto/SecureRandom.h"

namespace content {

LocalContent& LocalContent::Shared() {
    static LocalContent instance;
    return instance;
}

LocalContent::LocalContent()
    : m_root(std::filesystem::temp_directory_path() / ("content-" + platform::SecureRandom::NewUuid())),
      m_server(m_root) {
    // m_root is declared before m_server, so the path is ready when the server receives it.
    std::filesystem::create_directories(m_root);
    if (!m_server.Start()) {
        std::fprintf(stderr, "LocalContent: cannot start the content server\n");
        std::abort();
    }
    platform::Settings::SetOverride("content.base_url", m_server.BaseUrl());
    // This first read must come after the override; a mismatch means an earlier read fixed another
    // address.
    if (App::BuildSettings::ContentBaseUrl() != m_server.BaseUrl()) {
        std::fprintf(stderr, "LocalContent: the content address was read before the server started\n");
        std::abort();
    }
}

LocalContent::~LocalContent() {
    // Stops serving before the folder disappears.
    m_server.Stop();
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

bool LocalContent::Publish(int version, const std::vector<BundleSource>& bundles, std::string* error) {
    // Raised even if Build fails: after Publish(5), NextVersion gives 6.
    if (version > m_lastVersion) m_lastVersion = version;
    return ContentBuilder::Build(bundles, m_root, version, App::BuildSettings::BundleScrambleKey(), error);
}

} // namespace content
