#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace GameLogic {

// A command: what a view, menu, AI behaviour or logic system asks the game to do. The command
// holds its arguments; its body runs as a routine started by the command processor.
class ICommand {
public:
    virtual ~ICommand() = default;

    // A new routine running the command's body (each call makes a new one).
    virtual engine::Routine executeRoutine() = 0;
    // Commands keep no text form: no list.
    virtual std::optional<std::vector<std::string>> serialize() const { return std::nullopt; }
};

} // namespace GameLogic
