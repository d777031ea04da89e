#pragma once
#include <string>
#include <string_view>

#include "app/config/BuildManifest.h"

namespace App {

// Build facts from the build manifest resource (setting "build.manifest_resource"), read when
// created; a missing or malformed manifest gives empty facts and a log line.
class BuildResources {
public:
    BuildResources();
    explicit BuildResources(std::string_view manifestJson);

    const std::string& getCommitId() const { return m_manifest.scmCommitId; }
    // "#" and at most the first 8 characters of the commit id.
    std::string getPrettyCommitId() const;
    std::string GetPrettyCommitId() const { return getPrettyCommitId(); }
    // "release" in a production build, else "dev".
    static std::string getBuildTypeDescription();
    // "Version: " + AppVersion + "-" + the pretty commit id.
    std::string getBuildInfoDescription() const;
    const BuildManifest& GetCloudBuildManifest() const { return m_manifest; }

private:
    void Read(std::string_view json);
    BuildManifest m_manifest;
};

} // namespace App
