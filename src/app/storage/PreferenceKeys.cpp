#include "app/storage/PreferenceKeys.h"

#include "platform/crypto/SecureRandom.h"

namespace Qv {

std::string PreferenceKeys::NewUuid() { return platform::SecureRandom::NewUuid(); }

} // namespace Qv
