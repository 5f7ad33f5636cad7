/*
 * Builds for a class a TypeInfo whose functions work on void pointers, so that callers need not
 * know the class. TypeInfoOf makes it on first use by running the class's Describe on a Type,
 * whose calls append fields and methods in the order they are made. Base wraps the entries of
 * another description, and Codec lets a described class be a field in turn. Types then enters
 * descriptions under names for lookup at run time. A pointer handed to an entry must have been
 * made from a pointer to the described class.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/TypeInfo.h"

namespace Tovemark::Engine {

// Declared ahead because Type::Base calls it, while its definition needs Type.
template <class T> const TypeInfo& TypeInfoOf();

/// What a class fills in, once, to say how it is authored. That description drives loading, cloning and messages:
///
///     static void Describe(Type<Gate>& type) { type.Base<Prop>().Field("m_Leaf", &Gate::m_Leaf); }
///
/// A class without a Describe of its own has the description of the nearest base class that has one.
template <class T> class Type {
public:
    // Keeps a reference, so `info` must outlive this object.
    explicit Type(TypeInfo& info) : m_info(info) {}

    /// Takes over the fields and methods of a base class.
    template <class B> Type& Base() {
        // Goes back to T* before converting to B*, because the B part may lie at another address
        // inside T, as it can with several bases. Casting the void pointer straight to B* would
        // miss that offset.
        const auto asBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        // The wrappers keep references to the base's entries. That holds because TypeInfoOf
        // finishes a description before returning it and never frees it. Fields the base took over
        // from its own base are already in the list, so one call covers the whole chain.
        for (const FieldInfo& field : TypeInfoOf<B>().fields) {
            m_info.fields.push_back({field.name, field.kind,
                                     [&field, asBase](void* object, const DataNode& node, ReadContext& context) {
                                         field.read(asBase(object), node, context);
                                     },
                                     [&field, asBase](void* clone, void* original, const CloneMap& clones) {
                                         field.copy(asBase(clone), asBase(original), clones);
                                     },
                                     [&field, asBase](void* object) { return field.glance(asBase(object)); },
                                     [&field, asBase](void* object, const DataNode& node, ReadContext& context) {
                                         // The base's setter expects a B*, so the returned
                                         // function converts its target too; that target may be
                                         // another object than the one prepared from.
                                         return [set = field.prepare(asBase(object), node, context),
                                                 asBase](void* target) { set(asBase(target)); };
                                     }});
        }
        for (const MethodInfo& method : TypeInfoOf<B>().methods) {
            m_info.methods.push_back({method.name, [&method, asBase](void* object, const std::string& argument) {
                                          return method.call(asBase(object), argument);
                                      }});
        }
        return *this;
    }

    template <class V, class Owner> Type& Field(std::string name, V Owner::*member) {
        // Kind is passed as a function and not called here. For a described V it would call
        // TypeInfoOf<V>, and a field type that leads back to T would then re-enter a description
        // still being built. The functions after it are, in order, read, copy, glance and prepare.
        m_info.fields.push_back({std::move(name), &Codec<V>::Kind,
                                 [member](void* object, const DataNode& node, ReadContext& context) {
                                     ReadValue(static_cast<T*>(object)->*member, node, context);
                                 },
                                 [member](void* clone, void* original, const CloneMap& clones) {
                                     // The assignment yields the clone's member, so remapping
                                     // changes the clone and leaves the original as it was. When
                                     // both are the same object, this is a self-assignment
                                     // followed by the remapping.
                                     RemapValue(static_cast<T*>(clone)->*member = static_cast<T*>(original)->*member,
                                                clones);
                                 },
                                 [member](void* object) { return Glance(static_cast<T*>(object)->*member); },
                                 [member](void* object, const DataNode& node, ReadContext& context) {
                                     // Reads into a copy that starts from the current value, so
                                     // the object itself does not change. The returned function
                                     // owns the result and can be applied to several targets.
                                     V value = static_cast<T*>(object)->*member;
                                     ReadValue(value, node, context);
                                     return std::function<void(void*)>([member, value](void* target) {
                                         static_cast<T*>(target)->*member = value;
                                     });
                                 }});
        return *this;
    }

    /// A field that is reached through accessors.
    template <class Getter, class Setter> Type& Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        m_info.fields.push_back({std::move(name), &Codec<V>::Kind,
                                 [get, set](void* object, const DataNode& node, ReadContext& context) {
                                     // Works on a local copy, since a getter may return by value,
                                     // and hands the result to the setter in one call. The setter
                                     // therefore runs even when the value read equals the old one.
                                     V value = std::invoke(get, *static_cast<T*>(object));
                                     ReadValue(value, node, context);
                                     std::invoke(set, *static_cast<T*>(object), std::move(value));
                                 },
                                 [get, set](void* clone, void* original, const CloneMap& clones) {
                                     V value = std::invoke(get, *static_cast<T*>(original));
                                     // Remapped before the setter sees it, so the clone is never
                                     // handed the original's value as it stood.
                                     RemapValue(value, clones);
                                     std::invoke(set, *static_cast<T*>(clone), std::move(value));
                                 },
                                 [get](void* object) { return Glance(std::invoke(get, *static_cast<T*>(object))); },
                                 [get, set](void* object, const DataNode& node, ReadContext& context) {
                                     V value = std::invoke(get, *static_cast<T*>(object));
                                     ReadValue(value, node, context);
                                     return std::function<void(void*)>([set, value](void* target) {
                                         // Passed without a move, because the function may be
                                         // called again for another target.
                                         std::invoke(set, *static_cast<T*>(target), value);
                                     });
                                 }});
        return *this;
    }

    /// A method, or routine, that takes nothing or one text and can be called by name.
    template <class R, class Owner, class... Args> Type& Method(std::string name, R (Owner::*method)(Args...)) {
        const auto call = [method](void* object, const std::string& argument) -> std::optional<Routine> {
            // An empty parameter list expands to no arguments and ignores the text; a single
            // parameter receives the text converted to its type.
            const auto invoke = [&] { return (static_cast<T*>(object)->*method)(static_cast<Args>(argument)...); };
            // A routine is handed to the caller, which has to run it. Other results are dropped,
            // and the empty optional says that the call is already over.
            if constexpr (std::same_as<R, Routine>) {
                return invoke();
            } else {
                invoke();
                return std::nullopt;
            }
        };
        m_info.methods.push_back({std::move(name), call});
        return *this;
    }

private:
    // Reduces a value to a number or a truth: an enum gives its number, a string whether it has
    // text, and a bool or a class convertible to bool its truth. Everything else gives true, so an
    // int of 0 does as well. Enums are tested first to keep their number.
    template <class V> static FieldGlance Glance(const V& value) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<long long>(value);
        } else if constexpr (std::same_as<V, std::string>) {
            return !value.empty();
        } else if constexpr (std::same_as<V, bool> || (std::is_class_v<V> && std::constructible_from<bool, V>)) {
            return static_cast<bool>(value);
        } else {
            return true;
        }
    }

    TypeInfo& m_info;
};

namespace Detail {

// Describer is deduced from the parameter of &T::Describe. If Gate only inherits Describe from
// Prop, that parameter is Type<Prop>&, so Describer is Prop and Gate takes over Prop's entries
// through Base, which adjusts the pointers. A class with its own Describe is passed to it
// directly.
template <class T, class Describer> void Describe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(type);
    } else {
        type.template Base<Describer>();
    }
}

} // namespace Detail

// Also holds for an inherited Describe; Detail::Describe tells the two cases apart.
template <class T>
concept Described = requires { &T::Describe; };

template <class T> const TypeInfo& TypeInfoOf() {
    // Initialized once, even when several threads ask at the same time. The description is never
    // freed, since wrappers in derived descriptions and the maps in Types keep pointing to it.
    static const TypeInfo* const described = [] {
        auto* info = new TypeInfo{.name = ShortTypeName(typeid(T))};
        if constexpr (Described<T>) {
            Type<T> type(*info);
            Detail::Describe(type, &T::Describe);
        }
        // Abstract classes, and those without a public default constructor, fail this test and
        // leave `create` unset.
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            info->create = [] { return std::unique_ptr<Object>(new T()); };
        }
        return info;
    }();
    return *described;
}

/// A described class as a field of another: a map of its own fields.
template <class T>
    requires(Described<T> && !SelfReading<T>)
struct Codec<T> {
    static std::string Kind() { return TypeInfoOf<T>().name; }
    static void Read(T& value, const DataNode& node, ReadContext& context) {
        TypeInfoOf<T>().Read(&value, node, context);
    }
    // Passes the value as both clone and original, so that each field is assigned to itself and
    // then has its references remapped in place.
    static void Remap(T& value, const CloneMap& clones) { TypeInfoOf<T>().Copy(&value, &value, clones); }
};

/// The types that content can name. Each folder registers its own in one function, before anything is loaded.
class Types {
public:
    // Registers the classes from left to right under their short names; a clash throws and leaves
    // the rest unregistered.
    template <class... T> static void Register() { (Add(TypeInfoOf<T>().name, typeid(T), TypeInfoOf<T>()), ...); }
    /// For a class whose short name is taken.
    template <class T> static void RegisterAs(std::string name) { Add(std::move(name), typeid(T), TypeInfoOf<T>()); }

    static const TypeInfo* Find(std::string_view name);
    /// The description of the object's own class, when that is registered.
    static const TypeInfo* Of(const Object& object);
    /// By the names that content uses.
    static const std::map<std::string, const TypeInfo*, std::less<>>& All();

private:
    static void Add(std::string name, const std::type_info& type, const TypeInfo& info);
};

} // namespace Tovemark::Engine
