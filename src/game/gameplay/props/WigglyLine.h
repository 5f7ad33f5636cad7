#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// A doodle with a colour and a shape of its own.
class WigglyLine : public SuperBehaviour {
public:
    static void Describe(Type<WigglyLine>& type) {
        type.Field("m_Color", &WigglyLine::m_Color).Field("m_Variant", &WigglyLine::m_Variant);
    }

    Engine::Color Color() const { return m_Color; }
    void SetColor(Engine::Color color);
    int Variant() const { return m_Variant; }
    void SetVariant(int variant);

private:
    void OnFirstFrame() override { UpdateMaterial(); }
    void UpdateMaterial();

    Engine::Color m_Color{0, 0, 1, 1};
    int m_Variant = 0;
};

/// Gives five in six of its anchors a random doodle.
class WigglyGenerator : public SuperBehaviour {
public:
    static void Describe(Type<WigglyGenerator>& type);

    void Generate();

private:
    void OnFirstFrame() override { Generate(); }

    Ref<WigglyLine> m_WigglyLineTemplate;
    std::vector<Color> m_Colors;
    std::vector<Ref<Transform>> m_Transforms;
};

} // namespace Tovemark::Games::Brantlow::Game
