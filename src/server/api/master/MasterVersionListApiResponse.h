#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/api/reply/Response.h"

namespace Api {

// One table's version in the master version list.
struct MasterVersionEntry {
    std::string Name; // the table name, the English plural of the table class ("Dungeons")
    int32_t Version = 0;
};
BOOST_DESCRIBE_STRUCT(MasterVersionEntry, (), (Name, Version))

struct MasterVersionListData {
    std::optional<std::vector<MasterVersionEntry>> VersionList;
};
BOOST_DESCRIBE_STRUCT(MasterVersionListData, (), (VersionList))

// The reply of "Masterdata/VersionList": the version of every master table. The same JSON,
// envelope included, is the local file "OldVersionList".
class MasterVersionListApiResponse final : public Response {
public:
    std::optional<MasterVersionListData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(MasterVersionListApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api
