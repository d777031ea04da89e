#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace game_server {

// The platform store as the local game server sees it: it issues the receipts a purchase
// service would hand the app, and checks a receipt the app sends on. Tests script its answers:
// by default it accepts every receipt it issued; a scripted verdict applies to one check each,
// in order.
class FakeStore {
public:
    enum class Verdict {
        Accept, // the receipt is the store's and was paid
        Refuse, // the store says the receipt is not valid
        Fail,   // the store cannot be reached
    };

    struct Check {
        Verdict verdict = Verdict::Refuse;
        // Of an accepted receipt.
        std::string productId;
        std::string transactionId;
    };

    // A receipt of a paid purchase of the product, signed so that the store recognises it.
    static std::string MakeReceipt(std::string_view productId, std::string_view transactionId);

    // The verdicts of the next checks, one each; afterwards receipts are judged on their own.
    void Script(Verdict verdict, int times = 1);
    void ClearScript() { m_script.clear(); }

    // A receipt that is not one this store issued (unreadable, or a forged signature) is
    // refused; otherwise the next scripted verdict holds, else it is accepted.
    Check Verify(std::string_view receipt);
    size_t CheckCount() const { return m_checks; }

private:
    std::deque<Verdict> m_script;
    size_t m_checks = 0;
};

} // namespace game_server
