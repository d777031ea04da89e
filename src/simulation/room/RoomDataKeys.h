#pragma once
#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_and_resources/JsonUtils.h"

namespace GameLogic {

// The keys of a parsed room text that its record does not declare, as field paths
// ("Obstacles[2].Colour"). The record reader ignores such keys; the room data logs them, since a
// misspelt key of level data silently falls back to a default.
class RoomDataKeys {
public:
    // The parsed text; nothing (and a log line naming the asset) when it is not JSON.
    static std::optional<boost::json::value> Parse(std::string_view text, std::string_view assetName);
    // Logs each unknown key of the record type in the parsed text.
    template <class T> static void LogUnknown(const boost::json::value& root, std::string_view assetName) {
        for (const std::string& key : Unknown<T>(root)) LogUnknownKey(assetName, key);
    }

    template <class T> static std::vector<std::string> Unknown(const boost::json::value& root) {
        std::vector<std::string> unknown;
        std::string path;
        Walk<T>(root, path, unknown);
        return unknown;
    }

private:
    static constexpr size_t kMaxReported = 32;
    static void LogUnknownKey(std::string_view assetName, const std::string& key);

    template <class T>
    static void Walk(const boost::json::value& v, std::string& path, std::vector<std::string>& unknown) {
        using namespace App::JsonDetail;
        if constexpr (Record<T>) {
            const boost::json::object* object = v.if_object();
            if (!object) return;
            for (const auto& entry : *object) {
                const std::string_view key(entry.key().data(), entry.key().size());
                bool known = false;
                boost::mp11::mp_for_each<Members<T>>([&](auto D) {
                    if (known || key != D.name) return;
                    known = true;
                    using M = std::remove_cvref_t<decltype(std::declval<const T&>().*D.pointer)>;
                    const size_t mark = path.size();
                    if (!path.empty()) path.push_back('.');
                    path.append(key);
                    Walk<M>(entry.value(), path, unknown);
                    path.resize(mark);
                });
                if (!known && unknown.size() < kMaxReported)
                    unknown.push_back(path.empty() ? std::string(key) : path + "." + std::string(key));
            }
        } else if constexpr (IsVector<T>::value) {
            const boost::json::array* array = v.if_array();
            if (!array) return;
            for (size_t i = 0; i < array->size(); ++i) {
                const size_t mark = path.size();
                path += "[" + std::to_string(i) + "]";
                Walk<typename T::value_type>((*array)[i], path, unknown);
                path.resize(mark);
            }
        } else if constexpr (IsOptional<T>::value) {
            Walk<typename T::value_type>(v, path, unknown);
        } else if constexpr (IsSmartPtr<T>::value) {
            Walk<typename T::element_type>(v, path, unknown);
        }
    }
};

} // namespace GameLogic
