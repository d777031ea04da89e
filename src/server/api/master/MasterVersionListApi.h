#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Masterdata/VersionList" (GET, no fields): the version of every master table. Its reply never
// starts a master sync of its own.
class MasterVersionListApi final : public TemplateApi {
public:
    MasterVersionListApi();

protected:
    std::string GetUrlApi() const override { return "Masterdata/VersionList"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
