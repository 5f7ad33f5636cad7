/*
 * Converts one typed shader property into the forms a property block accepts. Apply writes a
 * single item, while AsVector also feeds the arrays of DynamicPropertyBlock.
 */
#include "game/content/instancing/PropertyBlockItem.h"

namespace Tovemark::Games::Brantlow::ORM {

void PropertyBlockItem::Describe(Engine::Type<PropertyBlockItem>& type) {
    type.Field("m_Name", &PropertyBlockItem::m_Name)
        .Field("m_FloatValue", &PropertyBlockItem::m_FloatValue)
        .Field("m_IntValue", &PropertyBlockItem::m_IntValue)
        .Field("m_BoolValue", &PropertyBlockItem::m_BoolValue)
        .Field("m_ColorValue", &PropertyBlockItem::m_ColorValue)
        .Field("m_VectorValue", &PropertyBlockItem::m_VectorValue)
        .Field("m_TextureValue", &PropertyBlockItem::m_TextureValue)
        .Field("m_Type", &PropertyBlockItem::m_Type);
}

// A Float of 0.5 becomes (0.5, 0.5, 0.5, 0.5) and a true Bool becomes all ones. An Int passes
// through float, so beyond 16777216 it may lose its last digits.
std::optional<Vec4> PropertyBlockItem::AsVector() const {
    switch (m_Type) {
    case DrawerType::Color: return m_ColorValue.ToVec4();
    case DrawerType::Vector4: return m_VectorValue;
    case DrawerType::Float: return Vec4(m_FloatValue);
    case DrawerType::Int: return Vec4(static_cast<float>(m_IntValue));
    case DrawerType::Bool: return Vec4(m_BoolValue ? 1.f : 0.f);
    default: return std::nullopt;
    }
}

void PropertyBlockItem::Apply(PropertyBlock& block) const {
    // Textures are handled first because AsVector has nothing for them.
    if (m_Type == DrawerType::Texture) {
        block.SetTexture(m_Name, m_TextureValue);
    } else if (const std::optional<Vec4> value = AsVector()) {
        block.SetVector(m_Name, *value);
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
