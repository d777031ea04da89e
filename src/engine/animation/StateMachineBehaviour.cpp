/*
 * Keeps one process-wide table from type name to factory, which Register fills and Create reads to
 * build a behaviour.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Registry() {
    // Built on first use, so registration from another file's static initialiser finds a live map.
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
    Registry()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    auto it = Registry().find(typeName);
    // Calling an empty std::function throws, so a name registered with one gives null instead.
    return it == Registry().end() || !it->second ? nullptr : it->second();
}

} // namespace engine
