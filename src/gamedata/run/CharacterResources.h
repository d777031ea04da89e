#pragma once
#include <memory>
#include <string>

#include "foundation/json_and_resources/AbstractResources.h"
#include "gamedata/run/Character.h"

namespace GameLogic {

// The run's character prototypes, keyed by their model's resource key.
class CharacterResources : public App::AbstractResources<std::string, std::shared_ptr<Character>> {
public:
    // Registers the prototype under the key (once).
    void postProcess(const std::string& resourceKey, std::shared_ptr<Character> prototype) {
        addResource(resourceKey, std::move(prototype));
    }
};

} // namespace GameLogic
