#pragma once
#include <memory>
#include <string>
#include <vector>

namespace GameLogic {

class IParameter;

// One group of monsters to spawn, in spawn order.
class Horde {
public:
    // One member: the prototype's resource path and the stat provider to give it first.
    struct Data {
        // Empty: the member is skipped.
        std::string CharacterId;
        // None for a boss, whose prototype already carries its stat provider.
        std::shared_ptr<IParameter> Parameter;
    };

    std::vector<Data> DataList;
};

} // namespace GameLogic
