#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "server/api/connector/AbstractApi.h"
#include "server/api/connector/ConnectType.h"

namespace Api {

class ResponseParser;
class ResponseCheck;

// An endpoint request whose constructor fills only the fields and flags: the path, method,
// parser and check come from the overrides and are copied into the record at each Request,
// so the address is that of the server selected at queue time and every Request gets a fresh
// parser and error count.
class TemplateApi : public AbstractApi {
public:
    void Request() override;

protected:
    virtual std::string GetUrlApi() const = 0;
    virtual std::shared_ptr<ResponseParser> GetResponseParser() const = 0;
    virtual Api::ConnectType GetConnectType() const = 0;
    virtual std::shared_ptr<ResponseCheck> GetResponseCheck() const;

    void Setup();
    // Adds one form field to the request (a request that names every row of a table, each
    // under a field of its own, adds them one by one).
    void AddPostValue(std::string_view name, std::string value);
};

} // namespace Api
