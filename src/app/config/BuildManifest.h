#pragma once
#include <string>

#include <boost/describe/class.hpp>

namespace App {

// The build manifest shipped with the app (a JSON text resource).
struct BuildManifest {
    std::string scmCommitId;
    std::string scmBranch;
    std::string buildNumber;
    std::string buildStartTime;
    std::string projectId;
    std::string bundleId;
    std::string engineVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName;
};

BOOST_DESCRIBE_STRUCT(BuildManifest, (),
                      (scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId, engineVersion,
                       xcodeVersion, cloudBuildTargetName))

} // namespace App
