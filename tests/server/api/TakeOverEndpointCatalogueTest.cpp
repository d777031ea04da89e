/*
 * Walks through an account transfer against the local server in three calls: issue a password,
 * check it, then run the transfer. The order matters because the password from the first reply is
 * the input of the other two. Afterwards the recorded requests are compared field by field, and
 * the captured log is searched for the password.
 */
#include <memory>
#include <string>

#include "server/ApiFixture.h"
#include "server/api/takeover/TakeOver.h"
#include "server/api/takeover/TakeOverApi.h"
#include "server/api/takeover/TakeOverCheck.h"
#include "server/api/takeover/TakeOverCheckApi.h"
#include "server/api/takeover/TakeOverResponseCheck.h"
#include "server/api/takeover/TakeOverRunApi.h"
#include "server/api/takeover/TakeOverRunData.h"

namespace {

using namespace api_test;

class TakeOverEndpoints : public ApiFixture {
protected:
    // Sends one request and returns its reply as TReply, or null when the call fails or the reply
    // has another type, so callers assert before reading it. The callback captures a local by
    // reference, so Settle has to finish before this returns.
    template <class TReply> std::shared_ptr<TReply> Send(Api::AbstractApi&& api) {
        std::shared_ptr<TReply> got;
        api.SetSucceededAction(
            [&](const std::shared_ptr<Api::Response>& r) { got = std::dynamic_pointer_cast<TReply>(r); });
        api.Request();
        // Looks at the entry Request has just added, to make sure the transfer calls use their own
        // response check.
        EXPECT_TRUE(dynamic_cast<Api::TakeOverResponseCheck*>(connector->ConnectList().back()->ResponseCheck.get()));
        EXPECT_TRUE(Settle());
        return got;
    }
};

TEST_F(TakeOverEndpoints, IssueCheckAndRunSendTheTypedTextsAndThePasswordIsNeverLogged) {
    LogCapture log;
    // Logging is switched on so that the search for the password at the end covers lines that are
    // really written.
    engine::Log::SetEnabled(true);
    auto issued = Send<Api::TakeOver>(Api::TakeOverApi());
    ASSERT_TRUE(issued && issued->Data && issued->Data->User);
    const std::string password = issued->Data->User->Password;
    ASSERT_FALSE(password.empty());

    auto check = Send<Api::TakeOverCheck>(Api::TakeOverCheckApi("1000001", password));
    ASSERT_TRUE(check && check->Data);
    EXPECT_EQ(check->Data->UserId, 1000001);

    auto run = Send<Api::TakeOverRunData>(Api::TakeOverRunApi("1000001", password));
    ASSERT_TRUE(run && run->Data);
    // The run reply carries the user id as text, whereas the check reply above carries it as a
    // number.
    EXPECT_EQ(run->Data->UserId, "1000001");
    EXPECT_EQ(run->Data->Uuid, user->Uuid);
    EXPECT_FALSE(run->Data->UidHash.empty());

    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/v1/User/TakeOver");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/v1/User/TakeOver/Check");
    EXPECT_EQ(requests[1].body, "UserId=1000001&Password=" + password);
    EXPECT_EQ(requests[2].target, "/v1/User/TakeOver/Run");
    EXPECT_EQ(requests[2].body, "UserId=1000001&Password=" + password);
    EXPECT_FALSE(log.Contains(password)) << "the transfer password is never in a log line";
}

} // namespace
