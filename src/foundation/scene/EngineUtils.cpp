/*
 * Thin helpers over component, object and engine calls that do nothing on a null target, plus a
 * readable type name. The two state setters compare first and call the engine only on a change.
 */
#include "foundation/scene/EngineUtils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"

engine::RoutineHandle EngineUtils::StartRoutine(engine::Component* owner, engine::Routine routine) {
    if (!owner) return {};
    return owner->StartRoutine(std::move(routine));
}

void EngineUtils::StopRoutine(engine::Component* owner, engine::RoutineHandle& handle) {
    if (!handle.HasValue()) return;
    if (owner) owner->StopRoutine(handle);
    // Emptied even when the owner is null, because RoutineRunning looks at nothing but this
    // variable.
    handle.Clear();
}

void EngineUtils::SetEnabledStateIfDifferent(engine::Component* component, bool enabled) {
    if (component && component->enabled() != enabled) component->SetEnabled(enabled);
}

void EngineUtils::SetActiveStateIfDifferent(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void EngineUtils::QuitApplication() {
    if (auto* e = engine::Engine::Current()) e->Quit();
}

std::string EngineUtils::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with std::free; on failure the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
