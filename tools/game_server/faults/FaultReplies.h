#pragma once
#include <string>

#include "game_server/faults/Fault.h"

namespace httplib {
struct Response;
}

namespace game_server {

// The faults that replace or spoil the reply on the wire (the waits are the server's own).
class FaultReplies {
public:
    // Answers in the fault's place without any reply of the server; false when the fault
    // lets the request be answered.
    static bool AnswerInstead(const Fault& fault, httplib::Response& res);
    // Sends the reply's text as the fault spoils it (cut short, sent slowly) or as it is.
    static void Send(const Fault* fault, std::string text, httplib::Response& res);
};

} // namespace game_server
