/*
 * Scatters lines over a set of anchors, giving each a random colour and variant. WigglyGenerator
 * copies the template and calls the WigglyLine setters, which store the value and push both values
 * to the renderer through UpdateMaterial.
 */
#include "game/gameplay/props/WigglyLine.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiation.h"

namespace Tovemark::Games::Brantlow::Game {

void WigglyLine::SetColor(Engine::Color color) {
    m_Color = color;
    UpdateMaterial();
}

void WigglyLine::SetVariant(int variant) {
    m_Variant = variant;
    UpdateMaterial();
}

// The current block is fetched and changed, not built anew, so other properties in it survive.
// Without a renderer the values just stay in the fields.
void WigglyLine::UpdateMaterial() {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        PropertyBlock block = renderer->GetPropertyBlock();
        block.SetColor(Material::COLOR, m_Color);
        block.SetInt(Material::VARIANT, m_Variant);
        renderer->SetPropertyBlock(block);
    }
}

void WigglyGenerator::Describe(Type<WigglyGenerator>& type) {
    type.Field("m_WigglyLineTemplate", &WigglyGenerator::m_WigglyLineTemplate)
        .Field("m_Colors", &WigglyGenerator::m_Colors)
        .Field("m_Transforms", &WigglyGenerator::m_Transforms);
}

void WigglyGenerator::Generate() {
    for (const Ref<Transform>& anchor : m_Transforms) {
        // A draw of 0 leaves the anchor without a line; any other number becomes the variant.
        if (const int variant = Random().Range(0, 6); variant != 0) {
            const Ref<WigglyLine> line =
                Instantiate(*m_WigglyLineTemplate, anchor->sceneObject(), Pose{anchor->Position(), anchor->Rotation()});
            // Set after parenting, so that the line takes on the anchor's scale.
            line->transform()->SetLocalScale(Vec3(1));
            // The list must hold at least one colour, since at() throws on an empty one.
            line->SetColor(m_Colors.at(Random().Range(0, static_cast<int>(m_Colors.size()))));
            line->SetVariant(variant);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
