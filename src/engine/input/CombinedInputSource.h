#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/IInputSource.h"

namespace engine {

// Several sources as one, polled in order: a person at the window and a scripted player
// pressing in the same run.
class CombinedInputSource final : public IInputSource {
public:
    explicit CombinedInputSource(std::vector<std::shared_ptr<IInputSource>> sources) : m_sources(std::move(sources)) {}
    void Poll(std::vector<InputEvent>& events) override {
        for (const auto& source : m_sources)
            if (source) source->Poll(events);
    }

private:
    std::vector<std::shared_ptr<IInputSource>> m_sources;
};

} // namespace engine
