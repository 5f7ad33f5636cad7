#pragma once

#include "engine/ui/Element.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// An overlay with a pulsing loader that covers a change of scene, and then fades out and destroys itself.
class DDLTransition : public SuperBehaviour {
public:
    static void Describe(Type<DDLTransition>& type) {
        type.Field("m_transitionDuration", &DDLTransition::m_transitionDuration);
    }

    /// The next scene to load starts the fade.
    void StartTransition() { m_armed = true; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(FadeIn()); }
    void OnDestroyed() override;
    void OnSceneLoaded(const std::string&);

    Routine FadeIn();
    void Pulse();
    Routine FadeOut();
    void SetOpacity(std::string_view element, float opacity) const;

    ScheduledItem m_scheduler;
    Ref<Element> m_root;
    bool m_armed = false;
    bool m_pulseOdd = false;
    float m_transitionDuration = 1;
};

} // namespace Tovemark::Games::Brantlow::Game
