/*
 * Issues receipts as JSON text and judges them later without keeping a record of any: a check
 * recomputes the signature from the product and transaction ids in the receipt and compares the
 * two. Scripted verdicts wait in a queue, and a check takes the front one before it looks at the
 * receipt.
 */
#include "game_server/accounts/FakeStore.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/json/serialize.hpp>

#include "app/storage/CryptoUtil.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace game_server {

namespace {

constexpr std::string_view STORE_NAME = "LocalFakeStore";

// MakeReceipt and Verify both sign through here, so the order of the parts and the separator can't
// drift apart between them; a receipt issued before such a change would be refused after it.
std::string Signature(std::string_view productId, std::string_view transactionId) {
    return CryptoUtil::Md5Sum(std::string(STORE_NAME) + "|" + std::string(productId) + "|" +
                              std::string(transactionId));
}

} // namespace

std::string FakeStore::MakeReceipt(std::string_view productId, std::string_view transactionId) {
    boost::json::object o{{"Store", STORE_NAME},
                          {"TransactionID", transactionId},
                          {"ProductId", productId},
                          {"Signature", Signature(productId, transactionId)}};
    return boost::json::serialize(o);
}

void FakeStore::Script(Verdict verdict, int times) {
    for (int i = 0; i < times; ++i) m_script.push_back(verdict);
}

FakeStore::Check FakeStore::Verify(std::string_view receipt) {
    ++m_checks;
    // With an empty queue the receipt alone decides. A queued verdict is used up even when the
    // receipt is then refused on its own account.
    Verdict scripted = Verdict::Accept;
    if (!m_script.empty()) {
        scripted = m_script.front();
        m_script.pop_front();
    }
    // Answers before parsing, so an unreadable receipt also gets Fail here rather than Refuse.
    if (scripted == Verdict::Fail) return Check{Verdict::Fail, {}, {}};

    const auto parsed = App::JsonUtils::Parse(receipt);
    const auto* o = parsed ? parsed->if_object() : nullptr;
    // A text that is no JSON object, a missing key and a value that is no string all read as
    // empty, which ends in a refusal below.
    auto field = [&](std::string_view key) -> std::string {
        const auto* v = o ? o->if_contains(key) : nullptr;
        return v && v->is_string() ? std::string(v->get_string()) : std::string();
    };
    const std::string store = field("Store"), product = field("ProductId"), transaction = field("TransactionID");
    const bool genuine = store == STORE_NAME && !product.empty() && !transaction.empty() &&
                         field("Signature") == Signature(product, transaction);
    // A scripted Accept doesn't override the signature check: it lets through only what would pass
    // without a script.
    if (!genuine || scripted == Verdict::Refuse) return Check{Verdict::Refuse, {}, {}};
    return Check{Verdict::Accept, product, transaction};
}

} // namespace game_server
