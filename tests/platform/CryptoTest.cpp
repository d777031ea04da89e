/*
 * Checks the crypto helpers against published vectors, against libmcrypt as a second
 * implementation, and by round trips. Byte vectors are written as hex: FromHex makes the inputs
 * and ToHex turns results back into text, so a mismatch is readable. The Rijndael class works in
 * place on the caller's buffer, so its tests copy data they still need, while AesCbc returns a new
 * buffer and leaves its input alone. Refused input shows as a result that tests false.
 */
#include <gtest/gtest.h>
#include <mcrypt.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/SecureRandom.h"

using platform::Rijndael;

namespace {

// Takes two digits per byte, so "2b7e" gives 0x2b and 0x7e. Vectors need an even number of digits,
// since an odd last one is not read.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string ToHex(std::span<const uint8_t> b) { return platform::Md5::ToHex(b); }

// Takes the generator by reference so that successive calls continue one sequence; a copy would
// hand out the same bytes each time. The cast keeps the low 8 bits of each number.
std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t n) {
    std::vector<uint8_t> v(n);
    for (auto& x : v) x = static_cast<uint8_t>(rng());
    return v;
}

// libmcrypt's Rijndael in the given mode; block size by algorithm name.
std::vector<uint8_t> Mcrypt(const char* algo, const char* mode, std::vector<uint8_t> key, std::vector<uint8_t> iv,
                            std::vector<uint8_t> data, bool encrypt) {
    // The library works in place through non-const pointers, which is why key, iv and data come in
    // by value: the caller's buffers stay as they were and the changed copy is returned. No
    // padding is added, so data must be whole blocks.
    MCRYPT td = mcrypt_module_open(const_cast<char*>(algo), nullptr, const_cast<char*>(mode), nullptr);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(td != MCRYPT_FAILED);
    // ECB has no IV; its callers pass an empty vector, which becomes a null pointer here.
    EXPECT_EQ(mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.empty() ? nullptr : iv.data()), 0);
    if (encrypt)
        mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
    else
        mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

} // namespace

TEST(Rijndael, PublishedVectorWith256BitKeyAndBlock) {
    auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
    auto block = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    // The second argument is the block size in bytes. A 32-byte block lies outside AES, which
    // fixes it at 16, so the AES vectors below cannot stand in for this one.
    auto r = Rijndael::Create(key, 32);
    ASSERT_TRUE(r);
    r->EncryptBlock(block);
    EXPECT_EQ(ToHex(block), "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    r->DecryptBlock(block);
    EXPECT_EQ(ToHex(block), "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
}

TEST(Rijndael, AesVectorsOfEveryKeySize) {
    // FIPS-197 appendix C.
    struct Case {
        const char* key;
        const char* cipher;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    // Only the key length varies, 16, 24 and 32 bytes, which changes the number of rounds and the
    // key schedule; plaintext and block size stay the same.
    for (const auto& c : cases) {
        auto block = FromHex("00112233445566778899aabbccddeeff");
        auto r = Rijndael::Create(FromHex(c.key), 16);
        ASSERT_TRUE(r);
        r->EncryptBlock(block);
        EXPECT_EQ(ToHex(block), c.cipher) << c.key;
        r->DecryptBlock(block);
        EXPECT_EQ(ToHex(block), "00112233445566778899aabbccddeeff");
    }
}

TEST(Rijndael, RefusesInvalidSizes) {
    std::vector<uint8_t> key(32);
    // 20 bytes lies between the valid sizes 16 and 24. It is tried as a key and then as a block,
    // so each argument is shown to be checked by itself.
    EXPECT_FALSE(Rijndael::Create(std::span<const uint8_t>(key.data(), 20), 32));
    EXPECT_FALSE(Rijndael::Create(key, 20));
    EXPECT_FALSE(Rijndael::Create({}, 16));
    auto r = Rijndael::Create(key, 32);
    ASSERT_TRUE(r);
    // 33 bytes is one block and one byte over. The call must refuse before it touches the buffer,
    // so all the sevens are still there afterwards.
    std::vector<uint8_t> data(33, 7), iv(32);
    EXPECT_FALSE(r->EncryptCbc(data, iv));
    EXPECT_EQ(data, std::vector<uint8_t>(33, 7));
    data.resize(32);
    // The data is now exactly one block, which leaves the IV as the reason to refuse: it must be
    // as long as the block, here 32 bytes, not 16.
    EXPECT_FALSE(r->EncryptCbc(data, std::span<const uint8_t>(iv.data(), 16)));
    // Empty data counts as zero whole blocks and succeeds.
    EXPECT_TRUE(r->EncryptCbc(std::span<uint8_t>(), iv));
}

// Every key and block size against libmcrypt, in ECB and CBC, on random keys and data.
TEST(Rijndael, MatchesLibmcryptForEverySize) {
    // The fixed seed makes a failing trial come back with the same bytes on the next run.
    std::mt19937 rng(1234);
    // The two arrays are read with the same index, so their order must match: the number in the
    // name is the block size in bits, and 192 goes with 24 bytes.
    const char* algos[] = {"rijndael-128", "rijndael-192", "rijndael-256"};
    const size_t blocks[] = {16, 24, 32};
    for (int a = 0; a < 3; ++a) {
        const size_t bs = blocks[a];
        for (size_t keySize : {16u, 24u, 32u}) {
            for (int trial = 0; trial < 20; ++trial) {
                auto key = RandomBytes(rng, keySize);
                auto iv = RandomBytes(rng, bs);
                // One to eight whole blocks, never none: with 24-byte blocks that is 24 to 192
                // bytes. CBC here adds no padding, so a partial block would be refused.
                auto data = RandomBytes(rng, bs * (1 + rng() % 8));
                auto r = Rijndael::Create(key, bs);
                ASSERT_TRUE(r);

                auto ecb = data;
                // ECB is built by hand from single-block calls, each block independent of the
                // others, so this compares the bare cipher before chaining comes in.
                for (size_t off = 0; off < ecb.size(); off += bs)
                    r->EncryptBlock(std::span<uint8_t>(ecb.data() + off, bs));
                EXPECT_EQ(ecb, Mcrypt(algos[a], "ecb", key, {}, data, true)) << algos[a] << " key " << keySize;

                auto cbc = data;
                ASSERT_TRUE(r->EncryptCbc(cbc, iv));
                // ASSERT, because the decryption steps below start from this ciphertext.
                ASSERT_EQ(cbc, Mcrypt(algos[a], "cbc", key, iv, data, true)) << algos[a] << " key " << keySize;
                // Mcrypt gets a copy, so cbc still holds the ciphertext for DecryptCbc. Both
                // directions are thus checked: the library reads our output, and we read what
                // equals the library's.
                auto back = Mcrypt(algos[a], "cbc", key, iv, cbc, false);
                EXPECT_EQ(back, data);
                ASSERT_TRUE(r->DecryptCbc(cbc, iv));
                EXPECT_EQ(cbc, data);
            }
        }
    }
}

TEST(AesCbc, MatchesOpenSslVectorAndPads) {
    // NIST SP 800-38A F.2.1, first block, then PKCS #7 adds one whole block.
    std::array<uint8_t, 16> key{}, iv{};
    auto k = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    auto v = FromHex("000102030405060708090a0b0c0d0e0f");
    std::copy(k.begin(), k.end(), key.begin());
    std::copy(v.begin(), v.end(), iv.begin());
    platform::AesCbc aes(key, iv);
    auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto c = aes.Encrypt(plain);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->size(), 32u);
    // Only the first block is compared, as the published vector covers no padding block.
    EXPECT_EQ(ToHex(std::span<const uint8_t>(c->data(), 16)), "7649abac8119b246cee98e9b12e9197d");
    // Reusing the prepared state starts from the IV again.
    EXPECT_EQ(aes.Encrypt(plain), c);
    EXPECT_EQ(platform::AesCbc::EncryptOnce(key, iv, plain), c);
    EXPECT_EQ(aes.Decrypt(*c), plain);
    EXPECT_EQ(platform::AesCbc::DecryptOnce(key, iv, *c), plain);

    // Empty input still yields one block, made up of 16 padding bytes. Decrypting it must give a
    // present but empty result, which is different from a refusal.
    auto empty = aes.Encrypt({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 16u);
    EXPECT_EQ(aes.Decrypt(*empty), std::vector<uint8_t>{});
}

TEST(AesCbc, RefusesDamagedCiphertext) {
    std::array<uint8_t, 16> key{1, 2, 3}, iv{4, 5, 6};
    platform::AesCbc aes(key, iv);
    std::string text = "{\"UserData\":{\"Floor\":12}}";
    auto c = aes.Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(c);
    // 31 bytes: the 25 characters of text were padded to 32, and one is cut off.
    EXPECT_FALSE(aes.Decrypt(std::span<const uint8_t>(c->data(), c->size() - 1))); // truncated
    EXPECT_FALSE(aes.Decrypt(std::span<const uint8_t>(c->data(), 0)));             // empty
    // Changing one ciphertext bit scrambles the whole last block, which could by chance still end
    // in valid padding, such as a single 0x01. Key, IV and text are fixed, so the outcome is the
    // same on every run; changing one of them can change it.
    auto flipped = *c;
    flipped.back() ^= 0x01; // the padding byte no longer checks out
    EXPECT_FALSE(aes.Decrypt(flipped));
    // The prepared state still works after a failure.
    EXPECT_TRUE(aes.Decrypt(*c));
}

TEST(Md5, DigestsAsLowerCaseHex) {
    struct Case {
        const char* in;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"}, // a digest byte below 16 keeps its "0"
    };
    for (const auto& c : cases) {
        auto h = platform::Md5::Hex(c.in);
        // Two digits for each of the 16 digest bytes.
        EXPECT_EQ(h.size(), 32u);
        EXPECT_EQ(h, c.hex);
    }
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    // The plain texts cover each remainder of the length by three: one byte over gives "==", two
    // give "=", none gives no padding.
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto d = platform::Base64::Decode(c.encoded);
        ASSERT_TRUE(d);
        EXPECT_EQ(std::string(d->begin(), d->end()), c.plain);
    }
    // These have a wrong length, misplaced padding, white space or a character outside the
    // alphabet. The last one joins two valid texts: padding may only end the whole input.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm=v", "Zm9*", "=Zm9", "Zg==Zg=="})
        EXPECT_FALSE(platform::Base64::Decode(bad)) << bad;
}

TEST(SecureRandom, MakesDistinctVersion4Uuids) {
    auto a = platform::SecureRandom::NewUuid();
    auto b = platform::SecureRandom::NewUuid();
    EXPECT_NE(a, b);
    ASSERT_EQ(a.size(), 36u);
    EXPECT_EQ(a[8], '-');
    // The layout is 8-4-4-4-12 digits, so hyphens stand at 8, 13, 18 and 23. Position 14 holds the
    // version, and position 19 begins with the variant bits 10, which leaves 8, 9, a or b.
    EXPECT_EQ(a[13], '-');
    EXPECT_EQ(a[14], '4');
    EXPECT_EQ(a[18], '-');
    EXPECT_EQ(a[23], '-');
    EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos);
}
