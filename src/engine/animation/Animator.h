#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

/// One thing a layer can be playing: a clip, or a blend of clips by a parameter.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    /// A trigger of this name enters the state.
    std::string name;
    Ref<AnimationClip> clip;
    std::string blendParameter;
    /// By the parameter's value, in rising order.
    OrderedMap<float, Ref<AnimationClip>> blend;
    /// The state is entered while these parameters have these values.
    OrderedMap<std::string, float> when;
    /// The state that follows once the clip has played through.
    std::string next;
    float speed = 1;
};

/// Plays its first state to begin with, over the layers before it.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    float weight = 1;
    /// Seconds to pass from one state to another.
    float fade = 0.15f;
    std::vector<AnimatorState> states;
};

/// Poses the objects below it from clips, after the frame hooks and before the late ones. Disabling it leaves the pose;
/// deactivating its object also takes it back to its first states.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name);

    /// An unknown layer is ignored, and weighs 0.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The paths in its clips that lead to no object.
    std::vector<std::string> MissingPaths() const;

    /// For the frame loop.
    static void UpdateAll();

private:
    struct Playing {
        std::size_t state = 0;
        float time = 0;
    };

    struct LayerRun {
        Playing current;
        Playing previous;
        float faded = 1;
    };

    /// An animated object, with its position, Euler angles and scale.
    struct Bone {
        Ref<Transform> transform;
        std::array<Vec3, 3> rest;
        std::array<Vec3, 3> below;
        std::array<Vec3, 3> pose;
        std::array<bool, 3> animated{};
    };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Update(float delta);
    void Advance(std::size_t layer, float delta);
    void Enter(std::size_t layer, std::size_t state);
    void Mix(const AnimatorState& state, float time, float weight);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Fire(const AnimationEvent& event);
    Ref<SceneObject> Target(const std::string& path) const;
    /// The one or two clips that a state plays now, with their shares.
    std::array<std::pair<const AnimationClip*, float>, 2> ClipsOf(const AnimatorState& state) const;
    std::vector<Ref<AnimationClip>> AllClips() const;

    std::vector<AnimatorLayer> m_layers;
    float m_speed = 1;
    bool m_realTime = false;

    std::vector<LayerRun> m_runs;
    std::map<std::string, Bone> m_bones;
    std::map<std::string, float, std::less<>> m_parameters;
};

} // namespace Tovemark::Engine
