/*
 * Wraps the data of a roll as a response and hands its import on to GachaRollData.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/gacha/GachaRollData.h"

namespace Api::Gacha {

// The reply of "Gacha/Roll".
class GachaRoll final : public Response {
public:
    std::optional<GachaRollData> Data;

    // A reply without Data is accepted and changes no table.
    void Import() override {
        if (Data) Data->Import();
    }

    BOOST_DESCRIBE_CLASS(GachaRoll, (Api::Response), (Data), (), ())
};

} // namespace Api::Gacha
