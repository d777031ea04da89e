#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/api/home/TelopData.h"

namespace Api {

// The reply envelope, read by public field name (absent fields keep their defaults). Each
// endpoint's reply derives from it, adds its Data and writes its user tables in Import.
class Response {
public:
    using TelopData = Api::TelopData;
    using Maintenance = Api::Maintenance;

    Response() = default;
    Response(const Response&) = default;
    Response& operator=(const Response&) = default;
    virtual ~Response() = default;

    std::string Status;
    std::string Message;
    int32_t Code = 0;
    std::optional<std::string> ServerTime;
    int32_t AssetBundleVersion = 0;
    int32_t MasterVersionSum = 0;
    bool CanLogin = false;
    std::shared_ptr<TelopData> Telop;

    // Writes the reply's rows into the user tables; runs once, for an accepted reply.
    virtual void Import() = 0;

    bool IsSuccessed() const { return Code == 200 || Code == 0; }
    bool IsError() const { return !IsSuccessed(); }
    // ServerTime as a date-time; the smallest date-time (0) when absent or unreadable.
    int64_t GetServerTime() const;
    // ServerTime as a date-time, or nothing when it is absent or unreadable.
    std::optional<int64_t> TryGetServerTime() const;

    BOOST_DESCRIBE_CLASS(Response, (),
                         (Status, Message, Code, ServerTime, AssetBundleVersion, MasterVersionSum, CanLogin, Telop), (),
                         ())
};

} // namespace Api
