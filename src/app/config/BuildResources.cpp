/*
 * Reads the build manifest once, at construction, and answers questions about the build from that
 * copy and the ConfigApp constants.
 */
#include "app/config/BuildResources.h"

#include "app/config/BuildSettings.h"
#include "app/config/ConfigApp.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace App {

BuildResources::BuildResources() {
    if (auto text = engine::Resources::LoadText(BuildSettings::BuildManifestResource())) Read(*text);
}

BuildResources::BuildResources(std::string_view manifestJson) { Read(manifestJson); }

void BuildResources::Read(std::string_view json) {
    // The manifest is replaced only after a successful parse, so a failure leaves its fields
    // empty.
    if (auto m = JsonUtils::Deserialize<BuildManifest>(json))
        m_manifest = std::move(*m);
    else
        engine::Log::Warning("BuildResources: the build manifest cannot be read");
}

// A shorter id is used whole: "0123456789" gives "#01234567", "abc" gives "#abc", and an empty id
// gives "#".
std::string BuildResources::getPrettyCommitId() const { return "#" + m_manifest.scmCommitId.substr(0, 8); }

std::string BuildResources::getBuildTypeDescription() { return ConfigApp::ProductionBuild ? "release" : "dev"; }

std::string BuildResources::getBuildInfoDescription() const {
    return "Version: " + std::string(ConfigApp::AppVersion) + "-" + getPrettyCommitId();
}

} // namespace App
