#pragma once
#include <string>
#include <string_view>

class CryptoUtil {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
};
