/*
 * Builds the fake time request. The text is moved into its field without being parsed here, so the
 * caller must supply the form the server expects.
 */
#include "server/api/debug/DebugSetFakeTime.h"

#include "server/api/debug/DebugSetFakeTimeResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugSetFakeTime::DebugSetFakeTime(std::string fakeTime) { SetApiData(std::move(fakeTime)); }

void DebugSetFakeTime::SetApiData(std::string fakeTime) {
    m_connectData->Parameters->Set("FakeTime", std::move(fakeTime));
}

std::shared_ptr<ResponseParser> DebugSetFakeTime::GetResponseParser() const {
    return std::make_shared<DebugSetFakeTimeResponseParser>();
}

} // namespace Api
