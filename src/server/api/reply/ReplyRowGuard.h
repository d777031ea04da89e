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
    // Reads the reply document; `logged` false asks for no log line when it does not fit.
    using Reader = std::function<bool(const boost::json::value& reply, bool logged)>;

    // Parses the text and reads it once; only when that read fails or `sound` finds a row the
    // guard would set aside (read over a new record each time) are the rows guarded and the
    // document read again. False (logged) when the text is not a JSON object or the read fails.
    static bool Read(std::string_view text, const Reader& read, const std::function<bool()>& sound);
    // The guarding step alone, on a parsed reply.
    static void Guard(boost::json::value& reply);
};

} // namespace Api
