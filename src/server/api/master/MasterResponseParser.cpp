#include "server/api/master/MasterResponseParser.h"

#include <boost/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace Api {
namespace {

// The parse memory of one reply: a block sized for the whole document, alive as long as the
// reply holds its document. The last block is kept afterwards, so that the next download parses
// into pages already touched (fresh pages cost more than the parse itself).
struct ParseBlock {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
};

// A reply's document and the arena it lives in, released together. The document names its
// arena without owning it, so that dropping the reply frees the arena whole instead of walking
// every value of a megabytes-long document.
struct ParsedDocument {
    explicit ParsedDocument(std::shared_ptr<ParseBlock> b)
        : block(std::move(b)), arena(block->bytes.get(), block->size) {}
    explicit ParsedDocument(size_t) : arena() {}
    std::shared_ptr<ParseBlock> block;
    boost::json::monotonic_resource arena;
    std::optional<boost::json::value> value; // declared last: destroyed before its arena
};

// Parsed values take about three times the text's size; past the cap the arena grows on its own.
constexpr size_t kRetainedMax = 96u << 20;

std::shared_ptr<ParsedDocument> DocumentFor(size_t textSize) {
    const size_t wanted = textSize * 3 + 4096;
    if (wanted > kRetainedMax) return std::make_shared<ParsedDocument>(wanted);
    thread_local std::shared_ptr<ParseBlock> retained;
    // A block still held by an earlier reply's document is left to it.
    if (!retained || retained.use_count() > 1 || retained->size < wanted) {
        retained.reset();
        retained =
            std::make_shared<ParseBlock>(ParseBlock{std::make_unique_for_overwrite<unsigned char[]>(wanted), wanted});
    }
    return std::make_shared<ParsedDocument>(retained);
}

} // namespace

bool MasterResponseParser::SetResponse(std::string_view text) {
    Response.reset();
    std::string error;
    auto holder = DocumentFor(text.size());
    // Doubles read exactly; the document's memory is released with the reply.
    auto parsed = App::JsonUtils::Parse(text, boost::json::storage_ptr(&holder->arena), &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Masterdata: the reply is not a JSON object" + (parsed ? std::string() : ": " + error));
        return false;
    }
    // Moved in whole (an assignment would copy it out of its arena).
    holder->value.emplace(std::move(*parsed));
    std::shared_ptr<const boost::json::value> document(holder, &*holder->value);
    auto reply = std::make_shared<MasterApiResponse>();
    if (!App::JsonUtils::FromValue(*document, *reply)) return false;
    reply->Document = std::move(document);
    Response = std::move(reply);
    return true;
}

} // namespace Api
