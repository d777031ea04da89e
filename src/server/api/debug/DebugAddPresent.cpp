/*
 * Supplies only the reply parser, as this request adds no fields of its own.
 */
#include "server/api/debug/DebugAddPresent.h"

#include "server/api/debug/DebugAddPresentResponseParser.h"

namespace Api {

std::shared_ptr<ResponseParser> DebugAddPresent::GetResponseParser() const {
    return std::make_shared<DebugAddPresentResponseParser>();
}

} // namespace Api
