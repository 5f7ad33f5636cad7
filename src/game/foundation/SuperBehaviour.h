#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Veln::Super {

class SuperLayoutRect;

/// The base of the game's components.
class SuperBehaviour : public Component {
public:
    /// These are empty once IsDestroyed is set.
    Ref<Transform> transform() const { return m_isDestroyed ? nullptr : Component::transform(); }
    Ref<SceneObject> sceneObject() const { return m_isDestroyed ? nullptr : Component::sceneObject(); }
    /// A new wrapper of the layout rectangle on the same object, if there is one.
    std::unique_ptr<SuperLayoutRect> layoutRect() const;

    /// Set by this class's own OnDestroyed only, so it stays false in a class that overrides that hook.
    /// To know whether a component still exists, test a Ref to it.
    bool IsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }

    /// For editor tooling.
    bool ShowProperties() const { return m_ShowProperties; }
    void SetShowProperties(bool show) { m_ShowProperties = show; }

private:
    void OnDestroyed() override { m_isDestroyed = true; }

    bool m_ShowProperties = false;
    bool m_isDestroyed = false;
};

} // namespace Veln::Super
