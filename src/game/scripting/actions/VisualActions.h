#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/scripting/actions/MotionActions.h"

// The actions that change how a level looks.
namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(NPCAnimationType, int, Base, VariantA, VariantB);

/// Fades the colour of one renderer, leaving its material to the others that share it.
class MaterialColorAction : public EasedAction {
public:
    static void Describe(Type<MaterialColorAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;
    /// None when the material has no colour.
    const char* ColorProperty() const;
    Routine AnimateColor(const char* property, Color start);

    Ref<Renderer> m_Renderer;
    Color m_Color;
    RoutineHandle m_fade;
};

class ChangeGroundColorAction : public EasedAction {
public:
    static void Describe(Type<ChangeGroundColorAction>& type) {
        type.Base<EasedAction>().Field("m_Color", &ChangeGroundColorAction::m_Color);
    }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    Color m_Color;
};

class ParticleAction : public GameActionDelay {
public:
    static void Describe(Type<ParticleAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override { found.ErrorIf(m_Particles.empty(), "No particles selected"); }

    ActionModePlayToggle m_ActionMode = ActionModePlayToggle::Play;
    std::vector<Ref<ParticleSystem>> m_Particles;
};

/// Plays one of the ParticleStore's effects at its object.
class ParticlePoolAction : public GameActionDelay {
public:
    static void Describe(Type<ParticlePoolAction>& type);

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
    void Diagnose(Diagnostics& found) const override;

    int m_ParticleIndex = 0;
    Vec3 m_Offset{0};
};

/// Draws the player's eye and ear to its object.
class AttentionParticleAction : public GameActionDelay {
    void ExecuteAfterDelay(const TriggerEventArgs&) override;
};

/// Sets the trigger of that name on its object's animator.
class NPCAnimateAction : public GameActionDelay {
public:
    static void Describe(Type<NPCAnimateAction>& type) {
        type.Base<GameActionDelay>().Field("m_Animation", &NPCAnimateAction::m_Animation);
    }

private:
    void ExecuteAfterDelay(const TriggerEventArgs&) override;

    NPCAnimationType m_Animation = NPCAnimationType::Base;
};

} // namespace Tovemark::Games::Brantlow::Game
