// Reply envelopes from an untrusted server: the endpoint parser on arbitrary text, then what the
// connector reads of an accepted reply (codes, the server time, the ticker block).
#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/reply/Response.h"

namespace {
struct Row {
    int32_t Id = 0;
    int64_t DropCount = 0;
    std::string Name;
    bool IsFavorite = false;
    std::vector<int32_t> SkillIds;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id, DropCount, Name, IsFavorite, SkillIds))
struct UserRows {
    // The optional separates a reply without a Weapons key from one with an empty list, which is
    // what the third seed sends.
    std::optional<std::vector<std::shared_ptr<Row>>> Weapons;
    std::shared_ptr<Row> Wallet;
    std::string UserId;
};
BOOST_DESCRIBE_STRUCT(UserRows, (), (Weapons, Wallet, UserId))
struct ReplyData {
    std::optional<UserRows> User;
};
BOOST_DESCRIBE_STRUCT(ReplyData, (), (User))

class Reply final : public Api::Response {
public:
    std::optional<ReplyData> Data;
    // Does nothing, so accepting a reply here changes no game tables; this class exists to be
    // decoded.
    void Import() override {}
    // Naming the base class in the description lets code that walks described members reach those
    // of Api::Response as well as Data.
    BOOST_DESCRIBE_CLASS(Reply, (Api::Response), (Data), (), ())
};
} // namespace

std::vector<std::string> FuzzSeeds() {
    // The second seed writes its server time with slashes and a one-digit month, day and hour; the
    // third has null for both the time and the ticker.
    return {
        R"({"Status":"OK","Message":"","Code":200,"ServerTime":"2026-01-02T03:04:05Z","AssetBundleVersion":3,)"
        R"("MasterVersionSum":120,"CanLogin":true,"Telop":{"Maintenance":{"Message":"お知らせ"}},)"
        R"("Data":{"User":{"UserId":"1000001","Weapons":[{"Id":1,"DropCount":9007199254740993,"SkillIds":[1,2]}],)"
        R"("Wallet":{"Id":0,"Name":"w"}}}})",
        R"({"Code":107005,"Message":"データ","Status":"NG","ServerTime":"2026/1/2 3:04:05"})",
        R"({"Code":0,"ServerTime":null,"Telop":null,"Data":{"User":{"Weapons":[]}}})",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Api::JsonResponseParser<Reply> parser;
    // A refused text is a normal outcome. Past this line the parser is expected to hold a reply,
    // which the next line dereferences.
    if (!parser.SetResponse(text)) return 0;
    const Api::Response& reply = *parser.Response;
    (void)reply.IsError();
    (void)reply.TryGetServerTime();
    (void)reply.GetServerTime();
    // Both levels may be absent, so each is tested before the message is touched. The results are
    // thrown away; only a crash counts as a failure.
    if (reply.Telop && reply.Telop->Maintenance) (void)reply.Telop->Maintenance->Message.size();
    return 0;
}
