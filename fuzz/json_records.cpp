// Record decoding from untrusted JSON text: whole records, overwrite in place, bare lists.
#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace {
enum class Kind : int8_t { None = 0, Weapon = 1, Armor = 2 };
struct Inner {
    int32_t Id = 0;
    std::string Name;
    std::vector<int64_t> Values;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (Id, Name, Values))
struct Row {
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
    engine::Vector3 Position;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id, Small, Rate, Precise, Flag, Type, Text, Maybe, Children, Shared, Position))
} // namespace

std::vector<std::string> FuzzSeeds() {
    return {
        R"({"Id":1,"Small":65535,"Rate":0.25,"Precise":1e300,"Flag":true,"Type":2,"Text":"a\u3042\n","Maybe":null,)"
        R"("Children":[{"Id":2,"Name":"x","Values":[1,-2,9007199254740993]}],"Shared":{"Id":3},"Position":{"x":1,"y":2,"z":3}})",
        R"([{"Id":1},{"Id":2,"Children":[]},{"Text":"t","Unknown":{"deep":[1,[2,[3]]]}}])",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)App::JsonUtils::Deserialize<Row>(text);
    Row existing;
    existing.Children.push_back({});
    (void)App::JsonUtils::DeserializeInto(text, existing);
    if (auto list = App::JsonUtils::DeserializeList<Row>(text)) (void)App::JsonUtils::SerializeList(*list);
    return 0;
}
