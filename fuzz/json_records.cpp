// Record decoding from untrusted JSON text: whole records, overwrite in place, bare lists.
// Oracles: whatever decodes encodes to text that decodes to the same record; a failed
// overwrite leaves the record as it was, the record it holds by shared_ptr included.
#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace {
enum class Kind : int8_t { None = 0, Weapon = 1, Armor = 2 };
// Values holds 64-bit numbers that a double cannot carry: 9007199254740993, used in the first
// seed, is 2^53 + 1 and would come back as 9007199254740992. Flags is the packed vector<bool>,
// whose elements cannot be bound to a bool reference.
struct Inner {
    int32_t Id = 0;
    std::string Name;
    std::vector<int64_t> Values;
    std::vector<bool> Flags;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (Id, Name, Values, Flags))
struct Link {
    uint8_t Depth = 0;
    std::shared_ptr<Inner> Target;
};
BOOST_DESCRIBE_STRUCT(Link, (), (Depth, Target))
struct Row {
    // The default is not zero, so a text without an Id gives a different record from one that says
    // 0.
    int32_t Id = 7;
    uint16_t Small = 0;
    float Rate = 0;
    double Precise = 0;
    bool Flag = false;
    Kind Type = Kind::None;
    std::string Text;
    std::optional<int32_t> Maybe;
    std::vector<Inner> Children;
    std::shared_ptr<Inner> Shared;
    std::optional<Link> Chain;
    std::shared_ptr<Link> SharedChain;
    engine::Vector3 Position;
};
BOOST_DESCRIBE_STRUCT(Row, (),
                      (Id, Small, Rate, Precise, Flag, Type, Text, Maybe, Children, Shared, Chain, SharedChain,
                       Position))

template <class T> void RoundTrip(const T& decoded) {
    // The comparison is between two encoded texts, not with the input, because the input may hold
    // unknown keys, odd spacing or another key order that encoding does not reproduce.
    const std::string first = App::JsonUtils::Serialize(decoded);
    auto again = App::JsonUtils::Deserialize<T>(first);
    if (!again || App::JsonUtils::Serialize(*again) != first) __builtin_trap();
}

// Chain and Shared point at the same Inner, so a write through either pointer shows in both.
// SharedChain puts one shared record inside another, which makes a partial overwrite visible two
// levels down.
Row Existing() {
    Row r;
    r.Children.push_back({});
    r.Shared = std::make_shared<Inner>(Inner{5, "shared", {1}, {true}});
    r.SharedChain = std::make_shared<Link>(Link{2, std::make_shared<Inner>(Inner{6, "deep", {}, {}})});
    r.Chain = Link{1, r.Shared};
    return r;
}
} // namespace

std::vector<std::string> FuzzSeeds() {
    // The second seed gives new values for both shared records before an Id of the wrong type, so
    // a decoder that goes in text order has already met the nested values when it fails.
    return {
        R"({"Id":1,"Small":65535,"Rate":0.25,"Precise":1e300,"Flag":true,"Type":2,"Text":"a\u3042\n","Maybe":null,)"
        R"("Children":[{"Id":2,"Name":"x","Values":[1,-2,9007199254740993],"Flags":[true,false]}],"Shared":{"Id":3},)"
        R"("Chain":{"Depth":2,"Target":{"Name":"t"}},"SharedChain":{"Target":null},"Position":{"x":1,"y":2,"z":3}})",
        R"({"Shared":{"Name":"changed"},"SharedChain":{"Depth":9,"Target":{"Id":9}},"Id":"fails last"})",
        R"([{"Id":1},{"Id":2,"Children":[]},{"Text":"t","Unknown":{"deep":[1,[2,[3]]]}}])",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEnabled(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto row = App::JsonUtils::Deserialize<Row>(text)) RoundTrip(*row);

    Row existing = Existing();
    const std::string before = App::JsonUtils::Serialize(existing);
    // The text alone would miss a shared record replaced by an equal copy, so the address is kept
    // as well. It is only compared, never dereferenced.
    Inner* shared = existing.Shared.get();
    if (App::JsonUtils::DeserializeInto(text, existing)) {
        RoundTrip(existing);
    } else if (App::JsonUtils::Serialize(existing) != before || existing.Shared.get() != shared) {
        __builtin_trap();
    }

    // The same input is tried again as a bare array, so a text whose root is an array gets past
    // the root here even though it is no single record.
    if (auto list = App::JsonUtils::DeserializeList<Row>(text)) {
        const std::string first = App::JsonUtils::SerializeList(*list);
        auto again = App::JsonUtils::DeserializeList<Row>(first);
        if (!again || App::JsonUtils::SerializeList(*again) != first) __builtin_trap();
    }
    return 0;
}
