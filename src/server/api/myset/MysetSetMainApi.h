/*
 * Declares a POST request whose only input is the id given at construction; address, method and
 * parser reach the base class through the overrides.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Myset/SetMain" (POST): makes the Myset the main one.
class MysetSetMainApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Myset/SetMain";

    // Explicit, so that a bare integer never turns into a request by implicit conversion.
    explicit MysetSetMainApi(int32_t mysetId);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
