#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

namespace Tovemark::Engine {

/// Unique for the life of the process and never reused; 0 is nobody.
using ObjectId = std::uint64_t;

/// Base of everything that can be held weakly: by a Ref, as a Delegate's receiver or as a tween's target.
/// It says nothing about who owns the object. A copy is a new object with an identity of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an object keeps its identity, so nothing is copied.
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId InstanceId() const { return m_instanceId; }

    /// What the log calls this object.
    virtual std::string LogName() const;

private:
    template <class T> friend class Ref;

    ObjectId m_instanceId;
    /// Holds the id while the object lives. Slots are recycled but never freed, so a stale Ref can still read one.
    std::atomic<ObjectId>* m_slot;
};

} // namespace Tovemark::Engine
