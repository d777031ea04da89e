#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "SkillTree/Unlock" (POST, "UnitId", "SkillTreeId", "No"): unlocks one node of a unit's skill tree.
class SkillTreeUnlockApi final : public TemplateApi {
public:
    SkillTreeUnlockApi(int32_t unitId, int32_t skillTreeId, int32_t no);

protected:
    std::string GetUrlApi() const override { return "SkillTree/Unlock"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
