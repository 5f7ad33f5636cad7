#pragma once

#include "game/foundation/Sender.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/model/InputMode.h"

namespace Tovemark::Games::Brantlow::Game {

/// Activates the objects listed for the current input mode and deactivates the others. An object in two lists obeys
/// the later one.
class ControllerBasedVisibility : public SuperBehaviour {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static void Describe(Type<ControllerBasedVisibility>& type);
    static void SetVisibility(const Objects& list, bool visible);

    bool IsVisible() const { return m_isVisible; }
    void UpdateVisibility();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnInputModeChanged(const Sender&, ControllerMode) { UpdateVisibility(); }

    bool m_isVisible = true;
    Objects m_XBox, m_Switch, m_PS4, m_PS4JA, m_JoyCon, m_JoyConL, m_JoyConR, m_Keyboard, m_Touch;
};

} // namespace Tovemark::Games::Brantlow::Game
