#pragma once

#include "engine/render/Renderer.h"

namespace Tovemark::Engine {

/// Casts its material's picture along z onto the solids in a box about its object.
class DecalProjector : public Renderer {
public:
    static void Describe(Type<DecalProjector>& type) {
        type.Base<Renderer>().Field("size", &DecalProjector::m_size).Field("fadeFactor", &DecalProjector::m_fadeFactor);
    }

    /// 0 is invisible and 1 is full strength.
    float FadeFactor() const { return m_fadeFactor; }
    void SetFadeFactor(float factor) { m_fadeFactor = factor; }

    void Submit(DrawList& list) override;

private:
    Vec3 m_size{1};
    float m_fadeFactor = 1;
};

} // namespace Tovemark::Engine
