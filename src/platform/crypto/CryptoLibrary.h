#pragma once
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {

// The entry points of OpenSSL's libcrypto the crypto classes use, from the library opened the
// first time one of them is needed rather than at program start: mapping and relocating it
// costs a launch about as much as reading the whole master cache, and a launch that finds its
// cache needs no crypto at all.
struct CryptoLibrary {
    decltype(&EVP_MD_fetch) md_fetch = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_CIPHER_CTX_new) cipher_ctx_new = nullptr;
    decltype(&EVP_CIPHER_CTX_free) cipher_ctx_free = nullptr;
    decltype(&EVP_aes_128_cbc) aes_128_cbc = nullptr;
    decltype(&EVP_CipherInit_ex) cipher_init = nullptr;
    decltype(&EVP_CipherUpdate) cipher_update = nullptr;
    decltype(&EVP_CipherFinal_ex) cipher_final = nullptr;
    decltype(&EVP_EncodeBlock) encode_block = nullptr;
    decltype(&EVP_DecodeBlock) decode_block = nullptr;
    decltype(&RAND_bytes) rand_bytes = nullptr;

    // The library, opened on the first call; null (logged once) when it cannot be opened or
    // lacks an entry point.
    static const CryptoLibrary* Get();
};

} // namespace platform
