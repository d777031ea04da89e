#include "app/storage/CryptoUtil.h"

#include "platform/crypto/Md5.h"

std::string CryptoUtil::Md5Sum(std::string_view text) { return platform::Md5::Hex(text); }
