/*
 * Default construction takes the fallback entry from ConfigApi; m_selected stays empty.
 */
#include "app/config/ServerSelection.h"

#include "app/config/ConfigApi.h"

namespace App {

ServerSelection::ServerSelection() : m_production(ConfigApi::PRODUCT_SERVER_ENTRY()) {}

} // namespace App
