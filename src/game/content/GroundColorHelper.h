#pragma once

#include "engine/animation/Ease.h"
#include "engine/render/Renderer.h"
#include "game/foundation/Signal.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Fades the colour of every renderer tagged "Ground".
class GroundColorHelper {
public:
    struct GroundColorChange {
        Engine::Color Color;
        float Duration;
        Engine::Ease Ease;
    };
    using Renderers = std::vector<Ref<Renderer>>;

    /// Raised as a fade begins.
    static inline Signal<GroundColorChange> OnGroundColorChanged;

    /// Without a ground that can be coloured nothing happens, not even the callback.
    static void ChangeGroundColor(Color target, float duration, Ease ease, const Callback& onComplete = {});

    /// The scene is searched again only once all that were found are gone. None when nothing has the tag.
    static const Renderers* GetGroundRenderer();
    static bool EmptyOrDestroyed(const Renderers* renderers);

private:
    static inline Renderers m_groundRenderers;
    static inline PropertyBlock m_propertyBlock;
};

} // namespace Tovemark::Games::Brantlow::ORM
