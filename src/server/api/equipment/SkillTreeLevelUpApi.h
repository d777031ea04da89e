#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "SkillTree/LevelUp" (POST, "UnitId", "SkillTreeId", "No", "AddLevel"): raises an unlocked node by the levels given.
class SkillTreeLevelUpApi final : public TemplateApi {
public:
    SkillTreeLevelUpApi(int32_t unitId, int32_t skillTreeId, int32_t no, int32_t addLevel);

protected:
    std::string GetUrlApi() const override { return "SkillTree/LevelUp"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
