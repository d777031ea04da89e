#include "platform/crypto/AesCbc.h"

#include "platform/crypto/CryptoLibrary.h"

#include <climits>

namespace platform {
namespace {

struct CtxDeleter {
    // Only contexts made through the library exist, so it is open here.
    void operator()(EVP_CIPHER_CTX* c) const { CryptoLibrary::Get()->cipher_ctx_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

CtxPtr MakeCtx(const uint8_t* key, const uint8_t* iv, int encrypt) {
    const CryptoLibrary* c = CryptoLibrary::Get();
    if (!c) return nullptr;
    CtxPtr ctx(c->cipher_ctx_new());
    if (!ctx) return nullptr;
    if (c->cipher_init(ctx.get(), c->aes_128_cbc(), nullptr, key, iv, encrypt) != 1) return nullptr;
    return ctx;
}

std::optional<std::vector<uint8_t>> Run(EVP_CIPHER_CTX* ctx, const uint8_t* iv, std::span<const uint8_t> in) {
    if (in.size() > static_cast<size_t>(INT_MAX) - 32) return std::nullopt;
    // Restart the chain from the IV while keeping the prepared key schedule.
    const CryptoLibrary* c = CryptoLibrary::Get(); // open: the context was made through it
    if (c->cipher_init(ctx, nullptr, nullptr, nullptr, iv, -1) != 1) return std::nullopt;
    std::vector<uint8_t> out(in.size() + 16);
    int n1 = 0, n2 = 0;
    if (c->cipher_update(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size())) != 1) return std::nullopt;
    if (c->cipher_final(ctx, out.data() + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
    return out;
}

std::optional<std::vector<uint8_t>> RunOnce(const uint8_t* key, const uint8_t* iv, int encrypt,
                                            std::span<const uint8_t> in) {
    CtxPtr ctx = MakeCtx(key, iv, encrypt);
    if (!ctx) return std::nullopt;
    return Run(ctx.get(), iv, in);
}

} // namespace

struct AesCbc::State {
    std::array<uint8_t, IvSize> iv;
    CtxPtr enc;
    CtxPtr dec;
};

AesCbc::AesCbc(const std::array<uint8_t, KeySize>& key, const std::array<uint8_t, IvSize>& iv)
    : m_state(std::make_unique<State>()) {
    m_state->iv = iv;
    m_state->enc = MakeCtx(key.data(), iv.data(), 1);
    m_state->dec = MakeCtx(key.data(), iv.data(), 0);
}

AesCbc::~AesCbc() = default;

std::optional<std::vector<uint8_t>> AesCbc::Encrypt(std::span<const uint8_t> plain) const {
    if (!m_state->enc) return std::nullopt;
    return Run(m_state->enc.get(), m_state->iv.data(), plain);
}

std::optional<std::vector<uint8_t>> AesCbc::Decrypt(std::span<const uint8_t> cipher) const {
    if (!m_state->dec) return std::nullopt;
    return Run(m_state->dec.get(), m_state->iv.data(), cipher);
}

bool AesCbc::CanEncrypt() const { return m_state->enc != nullptr; }
bool AesCbc::CanDecrypt() const { return m_state->dec != nullptr; }

std::optional<std::vector<uint8_t>> AesCbc::EncryptOnce(const std::array<uint8_t, KeySize>& key,
                                                        const std::array<uint8_t, IvSize>& iv,
                                                        std::span<const uint8_t> plain) {
    return RunOnce(key.data(), iv.data(), 1, plain);
}

std::optional<std::vector<uint8_t>> AesCbc::DecryptOnce(const std::array<uint8_t, KeySize>& key,
                                                        const std::array<uint8_t, IvSize>& iv,
                                                        std::span<const uint8_t> cipher) {
    return RunOnce(key.data(), iv.data(), 0, cipher);
}

} // namespace platform
