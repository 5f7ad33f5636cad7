#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"

#include <optional>
#include <string>

namespace Tovemark::Games::EventHandling {

/// Who raised a signal: nobody, an object (held weakly) or a text.
class Sender {
public:
    Sender() = default;
    Sender(std::nullptr_t) {}
    Sender(const Object* object) : m_object(const_cast<Object*>(object)) {}
    template <class T> Sender(const Ref<T>& object) : Sender(dynamic_cast<const Object*>(object.Get())) {}
    Sender(std::string text) : m_text(std::move(text)) {}

    /// The sending object, if it is a T and still exists.
    template <class T> Ref<T> As() const { return m_object.As<T>(); }
    bool Is(const Object* object) const { return object && m_object == object; }
    const std::optional<std::string>& Text() const { return m_text; }

private:
    Ref<Object> m_object;
    std::optional<std::string> m_text;
};

} // namespace Tovemark::Games::EventHandling
