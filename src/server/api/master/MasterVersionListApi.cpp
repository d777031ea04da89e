/*
 * Requests the version list with no parameters and with the master check switched off.
 */
#include "server/api/master/MasterVersionListApi.h"

#include "server/api/master/MasterVersionListResponseParser.h"

namespace Api {

MasterVersionListApi::MasterVersionListApi() {
    // Parameters is empty from here on and must not be dereferenced to set a field.
    m_connectData->Parameters.reset();
    m_connectData->IsCheckMaster = false;
}

std::shared_ptr<ResponseParser> MasterVersionListApi::GetResponseParser() const {
    return std::make_shared<MasterVersionListResponseParser>();
}

} // namespace Api
