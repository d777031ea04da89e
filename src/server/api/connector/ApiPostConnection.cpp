/*
 * Encodes the fields as a form body and starts the POST with it.
 */
#include "server/api/connector/ApiPostConnection.h"

#include "platform/http/HttpForm.h"

namespace Api {

std::string ApiPostConnection::BuildBody(const std::optional<ParameterMap>& parameters) {
    if (!parameters) return std::string(1, '\0');
    return platform::HttpForm::Encode(parameters->Items());
}

ApiPostConnection::ApiPostConnection(std::string_view url, const std::optional<ParameterMap>& parameters,
                                     const platform::HttpHeaders& headers) {
    // The body is a temporary string that ends with this statement, so the view is valid only
    // during the call.
    SetWww(platform::HttpTransfer::Post(url, headers, std::string_view(BuildBody(parameters))));
}

} // namespace Api
