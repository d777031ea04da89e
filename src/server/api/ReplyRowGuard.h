#pragma once
#include <boost/json/fwd.hpp>
#include <functional>
#include <string_view>

namespace Api {

// Reads a reply text so that bad user rows cost only themselves. Before the reply record is
// filled, every user-table key of "Data" (and of its "User") is checked row by row against its
// table's row record: a row of the wrong shape, with a field of the wrong type or an unknown
// enumeration number is dropped with a log line, and so that a dropped row never costs a row
// the table holds, the held rows the sound rows do not name are kept in the list. A list key
// that is not an array, or a single-row key whose row is bad, is dropped whole (its table then
// stays as it was). The reply's other keys are read as they stand.
class ReplyRowGuard {
public:
    // Parses the text, guards its rows, then hands the document to `read`; false (logged) when
    // the text is not a JSON object or `read` fails.
    static bool Read(std::string_view text, const std::function<bool(const boost::json::value&)>& read);
    // The guarding step alone, on a parsed reply.
    static void Guard(boost::json::value& reply);
};

} // namespace Api
