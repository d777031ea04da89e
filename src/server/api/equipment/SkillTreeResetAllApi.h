#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "SkillTree/ResetAll" (POST, "UnitId"): takes back every node of the unit's trees.
class SkillTreeResetAllApi final : public TemplateApi {
public:
    explicit SkillTreeResetAllApi(int32_t unitId);

protected:
    std::string GetUrlApi() const override { return "SkillTree/ResetAll"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
