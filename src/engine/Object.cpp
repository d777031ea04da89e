/*
 * Numbers objects from one shared counter as they are constructed, starting at 1.
 */
#include "engine/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}
Object::Object() : m_instanceId(g_nextId++) {}
} // namespace engine
