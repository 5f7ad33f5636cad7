#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <stdexcept>
#include <typeinfo>

namespace Tovemark::Engine {

class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[noreturn]] static void Throw(const std::type_info& refType);
};

/// A weak handle to an Object, or to an interface that an Object implements. It reads as a null pointer once the
/// target is gone, and dereferencing it then throws MissingReference. Testing one is safe on any thread.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const auto* object = dynamic_cast<const Object*>(target)) {
            m_target = target;
            m_slot = object->m_slot;
            m_id = object->m_instanceId;
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_slot(other.m_slot), m_id(other.m_id) {}

    T* Get() const { return m_slot && m_slot->load(std::memory_order_acquire) == m_id ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            MissingReference::Throw(typeid(Ref));
        }
        return *target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Get()); }

    /// The target's id, which outlasts the target: the key to use in maps. 0 when nothing was ever assigned.
    ObjectId Id() const { return m_id; }

    /// True when this had a target and has lost it.
    bool IsExpired() const { return m_id != 0 && !Get(); }

private:
    template <class U> friend class Ref;

    T* m_target = nullptr;
    const std::atomic<ObjectId>* m_slot = nullptr;
    ObjectId m_id = 0;
};

} // namespace Tovemark::Engine
