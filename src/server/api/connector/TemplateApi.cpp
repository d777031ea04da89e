/*
 * Copies what the overrides return into the request record just before it is queued.
 */
#include "server/api/connector/TemplateApi.h"

#include "app/config/ConfigApi.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/reply/ResponseParser.h"

namespace Api {

std::shared_ptr<ResponseCheck> TemplateApi::GetResponseCheck() const { return std::make_shared<ResponseCheck>(); }

// Must not move into the constructor, where virtual calls would not reach the overrides of the
// derived class.
void TemplateApi::Setup() {
    m_connectData->Url = App::ConfigApi::CreateUrl(GetUrlApi());
    m_connectData->ConnectType = GetConnectType();
    m_connectData->ResponseParser = GetResponseParser();
    m_connectData->ResponseCheck = GetResponseCheck();
}

void TemplateApi::AddPostValue(std::string_view name, std::string value) {
    // The map may have been reset, and Set needs one to write into.
    if (!m_connectData->Parameters) m_connectData->Parameters.emplace();
    m_connectData->Parameters->Set(name, std::move(value));
}

void TemplateApi::Request() {
    Setup();
    AbstractApi::Request();
}

} // namespace Api
