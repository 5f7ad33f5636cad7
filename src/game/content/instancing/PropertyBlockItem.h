/*
 * Describes one named shader value and the kind of value it is. Each constructor fills one value
 * field and settles the type, which AsVector and Apply later use to pick that field again. A
 * PropertyList of such items makes up the properties of one instance.
 */
#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

// DynamicPropertyBlock groups by name and type together, so items of different types never share
// an array.
NAMED_ENUM(DrawerType, int, Color, Texture, Vector4, Float, Int, Bool);

/// One shader property of one instance. Its type says which of the values counts.
class PropertyBlockItem {
public:
    static void Describe(Engine::Type<PropertyBlockItem>& type);

    PropertyBlockItem() = default;
    // The argument's exact type picks the constructor: 1.f makes a Float, 1 an Int and true a
    // Bool. A plain double such as 1.0 is ambiguous and does not compile.
    PropertyBlockItem(std::string name, float value)
        : m_Name(std::move(name)), m_FloatValue(value), m_Type(DrawerType::Float) {}
    PropertyBlockItem(std::string name, int value)
        : m_Name(std::move(name)), m_IntValue(value), m_Type(DrawerType::Int) {}
    PropertyBlockItem(std::string name, bool value)
        : m_Name(std::move(name)), m_BoolValue(value), m_Type(DrawerType::Bool) {}
    PropertyBlockItem(std::string name, Color value) : m_Name(std::move(name)), m_ColorValue(value) {}
    PropertyBlockItem(std::string name, Vec4 value)
        : m_Name(std::move(name)), m_VectorValue(value), m_Type(DrawerType::Vector4) {}
    PropertyBlockItem(std::string name, Texture* value)
        : m_Name(std::move(name)), m_TextureValue(value), m_Type(DrawerType::Texture) {}

    const std::string& Name() const { return m_Name; }
    // The getters ignore the type: an item built from a float returns 0 as its IntValue.
    float FloatValue() const { return m_FloatValue; }
    int IntValue() const { return m_IntValue; }
    bool BoolValue() const { return m_BoolValue; }
    Color ColorValue() const { return m_ColorValue; }
    Vec4 VectorValue() const { return m_VectorValue; }
    Ref<Texture> TextureValue() const { return m_TextureValue; }
    DrawerType Type() const { return m_Type; }

    /// The value as shaders take it, a number in all four components; none for a texture.
    std::optional<Vec4> AsVector() const;
    void Apply(PropertyBlock& block) const;

private:
    std::string m_Name;
    float m_FloatValue = 0;
    int m_IntValue = 0;
    bool m_BoolValue = false;
    Color m_ColorValue;
    Vec4 m_VectorValue{0};
    Ref<Texture> m_TextureValue;
    // The Color constructor relies on this default, as it sets no type itself.
    DrawerType m_Type = DrawerType::Color;
};

using PropertyList = std::vector<PropertyBlockItem>;

} // namespace Tovemark::Games::Brantlow::ORM
