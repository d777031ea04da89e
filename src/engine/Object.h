#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of scene objects and components: a name, an id, and the destroyed flag through which
// every Ref reads the object as gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return m_destroyed; }
    uint64_t InstanceId() const { return m_instanceId; }

protected:
    Object();
    void MarkDestroyed() { m_destroyed = true; }

private:
    uint64_t m_instanceId;
    bool m_destroyed = false;
};

} // namespace engine
