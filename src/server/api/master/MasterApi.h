#pragma once
#include <memory>
#include <string>
#include <vector>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Masterdata" (GET, "Name" = the table names joined by ","): the rows of those tables. It
// jumps the queue, never starts a master sync of its own, and, before any caller's action,
// merges and caches every requested table the registry holds, in the registry's order.
class MasterApi final : public TemplateApi {
public:
    explicit MasterApi(const std::vector<std::string>& names);

    // The joined names ("Units,Weapons").
    static std::string JoinNames(const std::vector<std::string>& names);

protected:
    std::string GetUrlApi() const override { return "Masterdata"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
