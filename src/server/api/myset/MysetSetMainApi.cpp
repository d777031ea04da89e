/*
 * Sends the Myset's id as the field "MysetId" and pairs the request with its reply's parser.
 */
#include "server/api/myset/MysetSetMainApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/myset/MysetSetMainResponseParser.h"

namespace Api {

MysetSetMainApi::MysetSetMainApi(int32_t mysetId) {
    // The id goes out as given, without a check that such a Myset is held.
    m_connectData->Parameters->Set("MysetId", RequestField::FromInteger(mysetId));
}

std::shared_ptr<ResponseParser> MysetSetMainApi::GetResponseParser() const {
    return std::make_shared<MysetSetMainResponseParser>();
}

} // namespace Api
