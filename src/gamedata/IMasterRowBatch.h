#pragma once
#include <boost/json/error.hpp>
#include <boost/json/string_view.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace GameLogic {

class IMasterTable;

// The rows of one master table as a reply's reader meets them: it hands this batch the parser's
// events of the table's JSON array, from its opening bracket to its closing one, and the batch
// then merges what it read into the table. Rows are read by the same rules as the master cache
// (gamedata/RowArrayReader.h), so that one text gives one set of rows.
class IMasterRowBatch {
public:
    using Ec = boost::json::error_code;
    using Sv = boost::json::string_view;

    virtual ~IMasterRowBatch() = default;

    virtual bool on_array_begin(Ec& ec) = 0;
    virtual bool on_array_end(std::size_t n, Ec& ec) = 0;
    virtual bool on_object_begin(Ec& ec) = 0;
    virtual bool on_object_end(std::size_t n, Ec& ec) = 0;
    virtual bool on_key_part(Sv s, std::size_t n, Ec& ec) = 0;
    virtual bool on_key(Sv s, std::size_t n, Ec& ec) = 0;
    virtual bool on_string_part(Sv s, std::size_t n, Ec& ec) = 0;
    virtual bool on_string(Sv s, std::size_t n, Ec& ec) = 0;
    virtual bool on_number_part(Sv s, Ec& ec) = 0;
    virtual bool on_int64(std::int64_t i, Sv s, Ec& ec) = 0;
    virtual bool on_uint64(std::uint64_t u, Sv s, Ec& ec) = 0;
    virtual bool on_double(double d, Sv s, Ec& ec) = 0;
    virtual bool on_bool(bool b, Ec& ec) = 0;
    virtual bool on_null(Ec& ec) = 0;

    // Merges the rows into the table as its merge by key does, logging the rows of the wrong
    // shape that were skipped. The rows merge once: false (logged), changing nothing, when they
    // were merged already or the table is not the one they were read for.
    virtual bool MergeInto(IMasterTable& table) = 0;
};

// An empty batch for the rows of the master table of that name (as its GetTableName gives it);
// null for a name no master table has.
std::unique_ptr<IMasterRowBatch> NewMasterRowBatch(std::string_view tableName);

} // namespace GameLogic
