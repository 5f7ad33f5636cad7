#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Tovemark::Engine {

/// What Bind returns; it converts to any Delegate whose arguments the method accepts.
template <class T, class F> struct Binding {
    Ref<T> receiver;
    F function;
};

/// Ties a method, or a closure, to an object: the call is skipped once that object is gone.
template <class T, class F> Binding<T, F> Bind(T* receiver, F function) {
    static_assert(std::is_polymorphic_v<T>, "a receiver must be an Object");
    return {receiver, std::move(function)};
}

template <class Signature> class Delegate;

/// A callable that can be compared. Two delegates are equal when they call the same method on the same receiver, or
/// the same free function; a closure equals only its own copies. Copying and calling one allocates nothing.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            m_target = MakeTarget(function, IdentityOf(0, function));
        } else {
            m_target = MakeTarget(std::move(function));
        }
    }

    template <class T, class F>
        requires(std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F, T*, Args...>)
    Delegate(Binding<T, F> bound)
        : m_target(MakeTarget(
              [bound](Args... args) {
                  T* receiver = bound.receiver;
                  return receiver ? static_cast<R>((receiver->*bound.function)(std::forward<Args>(args)...)) : R();
              },
              IdentityOf(bound.receiver.Id(), bound.function))) {}

    template <class T, class F>
        requires(!std::is_member_function_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(Binding<T, F> bound)
        : m_target(MakeTarget([bound = std::move(bound)](Args... args) mutable {
              return bound.receiver ? static_cast<R>(bound.function(std::forward<Args>(args)...)) : R();
          })) {}

    /// An empty delegate does nothing and returns R(). The callee may reassign or destroy this delegate.
    R operator()(Args... args) const {
        const std::shared_ptr<Target> target = m_target;
        return target ? target->Call(std::forward<Args>(args)...) : R();
    }

    explicit operator bool() const { return m_target != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_target == b.m_target ||
               (a && b && a.m_target->identity != Identity{} && a.m_target->identity == b.m_target->identity);
    }

private:
    /// The receiver's id and the bytes of the function pointer; all zero for a closure.
    using Identity = std::array<std::uint64_t, 3>;

    struct Target {
        virtual ~Target() = default;
        virtual R Call(Args... args) = 0;
        Identity identity{};
    };

    template <class F> struct TargetOf final : Target {
        explicit TargetOf(F callable) : function(std::move(callable)) {}
        R Call(Args... args) override { return static_cast<R>(std::invoke(function, std::forward<Args>(args)...)); }
        F function;
    };

    template <class Pointer> static Identity IdentityOf(ObjectId receiver, Pointer pointer) {
        static_assert(sizeof(Pointer) <= 2 * sizeof(std::uint64_t));
        Identity identity{receiver};
        std::memcpy(&identity[1], &pointer, sizeof(Pointer));
        return identity;
    }

    template <class F> static std::shared_ptr<Target> MakeTarget(F function, Identity identity = {}) {
        std::shared_ptr<Target> target(new TargetOf<F>(std::move(function)));
        target->identity = identity;
        return target;
    }

    std::shared_ptr<Target> m_target;
};

using Callback = Delegate<void()>;

} // namespace Tovemark::Engine
