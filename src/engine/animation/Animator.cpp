/*
 * Plays layered state machines of clips and writes the resulting pose to the objects below the
 * animator. OnCreate records a rest pose for the objects that the clips reach, and activation puts
 * the animator on the shared list that UpdateAll walks. An update starts from the rest pose, lets
 * each layer with states choose and advance its state and fire events, mixes that layer over the
 * result so far, and writes the transforms last. Events can run other code, which may trigger
 * states or switch animators off in the middle of this, so the order of steps and the repeated
 * checks matter.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tovemark::Engine {
namespace {

// Deactivating empties a slot but does not remove it, so indices stay good while UpdateAll is
// running; it clears the empty slots before its next round.
std::vector<Ref<Animator>> s_running;

// Gives the number of states when the name is unknown, which Enter ignores.
std::size_t IndexOf(const AnimatorLayer& layer, std::string_view state) {
    return std::ranges::find(layer.states, state, &AnimatorState::name) - layer.states.begin();
}

} // namespace

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("blendParameter", &AnimatorState::blendParameter)
        .Field("blend", &AnimatorState::blend)
        .Field("when", &AnimatorState::when)
        .Field("next", &AnimatorState::next)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    type.Field("weight", &AnimatorLayer::weight)
        .Field("fade", &AnimatorLayer::fade)
        .Field("states", &AnimatorLayer::states);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("layers", &Animator::m_layers)
        .Field("speed", &Animator::m_speed)
        .Field("realTime", &Animator::m_realTime);
}

// A parameter that was never set reads as 0, so a condition that asks for 0 holds from the start.
float Animator::GetFloat(std::string_view name) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = m_parameters.find(name); found != m_parameters.end()) {
        found->second = value;
    } else {
        m_parameters.emplace(name, value);
    }
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger may come before OnCreate has sized the runs.
    m_runs.resize(m_layers.size());
    for (std::size_t layer = 0; layer < m_layers.size(); ++layer) {
        Enter(layer, IndexOf(m_layers[layer], name));
    }
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < std::ssize(m_layers) ? m_layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < std::ssize(m_layers)) {
        m_layers[layer].weight = Clamp01(weight);
    }
}

// Needs only the layers and the object tree, not the bones from OnCreate. A path used by several
// tracks or events is listed as often.
std::vector<std::string> Animator::MissingPaths() const {
    std::vector<std::string> paths;
    for (const Ref<AnimationClip>& clip : AllClips()) {
        std::ranges::transform(clip->Tracks(), std::back_inserter(paths), &AnimationTrack::path);
        std::ranges::transform(clip->Events(), std::back_inserter(paths), &AnimationEvent::path);
    }
    std::erase_if(paths, [this](const std::string& path) { return Target(path); });
    return paths;
}

void Animator::UpdateAll() {
    std::erase(s_running, nullptr);
    // The count is fixed beforehand, so an animator activated during the loop is first updated in
    // the next round. Indexing survives the list growing, which would invalidate iterators.
    for (std::size_t i = 0, count = s_running.size(); i < count; ++i) { // NOLINT(modernize-loop-convert): animators may start others
        if (Animator* animator = s_running[i]) {
            const float delta = animator->m_realTime ? Time::UnscaledDelta() : Time::Delta();
            Guard([&] { animator->Update(delta * animator->m_speed); }, animator);
        }
    }
}

void Animator::OnCreate() {
    m_runs.resize(m_layers.size());
    for (const Ref<AnimationClip>& clip : AllClips()) {
        for (const AnimationTrack& track : clip->Tracks()) {
            const Ref<SceneObject> target = Target(track.path);
            if (!target) {
                continue;
            }
            // Tracks with the same path share a bone. `animated` gathers which of its three values
            // some clip has keys for; Update writes only those and leaves the others to whoever
            // else sets them.
            Bone& bone = m_bones[track.path];
            bone.transform = target->transform();
            // From -180 to 180, so that mixing with a clip's small angles takes the short way.
            const Vec3 angles = glm::mod(bone.transform->LocalEulerAngles() + 180.f, 360.f) - 180.f;
            // An angle of 350 is kept as -10: 530 modulo 360 is 170, less 180.
            bone.rest = {bone.transform->LocalPosition(), angles, bone.transform->LocalScale()};
            for (std::size_t i = 0; i < track.values.size(); ++i) {
                bone.animated[i] |= !track.values[i].IsEmpty();
            }
        }
    }
}

void Animator::OnActivate() {
    s_running.emplace_back(this);
}

void Animator::OnDeactivate() {
    std::ranges::replace(s_running, Ref(this), Ref<Animator>());
    if (!sceneObject()->ActiveInHierarchy()) {
        // Refilled rather than cleared, because Update may be in the middle of a layer and still
        // indexes the runs.
        std::ranges::fill(m_runs, LayerRun());
    }
}

void Animator::Update(float delta) {
    for (auto& [path, bone] : m_bones) {
        bone.pose = bone.rest;
    }
    // Asked again for each layer, since an event fired in Advance may have switched this animator
    // off.
    for (std::size_t i = 0; i < m_layers.size() && IsActiveAndEnabled(); ++i) {
        const AnimatorLayer& layer = m_layers[i];
        if (layer.states.empty()) {
            continue;
        }
        Advance(i, delta);
        // Both mixes measure from this copy, so the order of the two states does not matter. With
        // 2 below, 4 in the previous state, 6 in the current one, full weight and a quarter faded,
        // the pose is 2 + 0.75 * 2 + 0.25 * 4 = 4.5.
        for (auto& [path, bone] : m_bones) {
            bone.below = bone.pose;
        }
        const LayerRun& run = m_runs[i];
        Mix(layer.states[run.previous.state], run.previous.time, layer.weight * (1 - run.faded));
        Mix(layer.states[run.current.state], run.current.time, layer.weight * run.faded);
    }
    // In the order of AnimationTrack::values.
    static constexpr std::array SETTERS{&Transform::SetLocalPosition, &Transform::SetLocalEulerAngles,
                                        &Transform::SetLocalScale};
    for (const auto& [path, bone] : m_bones) {
        for (std::size_t i = 0; i < SETTERS.size(); ++i) {
            if (bone.animated[i] && bone.transform && IsActiveAndEnabled()) {
                (*bone.transform.*SETTERS[i])(bone.pose[i]);
            }
        }
    }
}

void Animator::Advance(std::size_t layerIndex, float delta) {
    const AnimatorLayer& layer = m_layers[layerIndex];
    LayerRun& run = m_runs[layerIndex];
    // The first state in the list whose conditions all hold wins, compared exactly; states without
    // conditions are entered only by trigger or `next`. If none holds, the index is past the end
    // and Enter does nothing.
    const auto wanted = std::ranges::find_if(layer.states, [this](const AnimatorState& state) {
        const auto holds = [this](const auto& condition) { return GetFloat(condition.first) == condition.second; };
        return !state.when.empty() && std::ranges::all_of(state.when, holds);
    });
    if (const std::size_t index = wanted - layer.states.begin(); index != run.current.state) {
        Enter(layerIndex, index);
    }

    const AnimatorState& state = layer.states[run.current.state];
    const float before = std::exchange(run.current.time, run.current.time + delta * state.speed);
    // The state being left keeps moving while it fades out.
    run.previous.time += delta * layer.states[run.previous.state].speed;
    run.faded = layer.fade > 0 ? std::min(1.f, run.faded + delta / layer.fade) : 1;

    const auto [first, second] = ClipsOf(state);
    // Of two blended clips the one with the larger share decides when the state is over and whose
    // events fire.
    const AnimationClip* leading = first.second >= second.second ? first.first : second.first;
    const float now = run.current.time;
    const bool goesOn = leading && !state.next.empty() && now >= leading->Length();
    // Entered before the events fire, so that a trigger set by an event has the last word.
    if (goesOn) {
        Enter(layerIndex, IndexOf(layer, state.next));
    }
    if (leading && layer.weight > 0) {
        // A looping clip that is being left stops at its end. With length 2 and a step from 1.9 to
        // 2.1, an event at 0.05 would otherwise fire for a lap that is not played.
        FireEvents(*leading, before, goesOn && leading->Loops() ? leading->Length() : now);
    }
}

void Animator::Enter(std::size_t layer, std::size_t state) {
    if (state < m_layers[layer].states.size()) {
        LayerRun& run = m_runs[layer];
        // A state that has not advanced yet is replaced without a fade, as there is no pose to
        // pass from. Only one previous state is kept, so entering during a fade drops the older
        // one.
        run = {.current = {state, 0}, .previous = run.current, .faded = run.current.time > 0 ? 0.f : 1.f};
    }
}

void Animator::Mix(const AnimatorState& state, float time, float weight) {
    for (const auto& [clip, share] : ClipsOf(state)) {
        if (!clip || weight * share <= 0) {
            continue;
        }
        for (const AnimationTrack& track : clip->Tracks()) {
            const auto found = m_bones.find(track.path);
            for (std::size_t i = 0; found != m_bones.end() && i < track.values.size(); ++i) {
                if (!track.values[i].IsEmpty()) {
                    const Vec3 value = track.values[i].Sample(clip->TimeAt(time), track.ease);
                    // Adds a share of the distance from the layers below, so a value without keys
                    // stays as they left it.
                    found->second.pose[i] += weight * share * (value - found->second.below[i]);
                }
            }
        }
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.Events()) {
        const bool repeats = clip.Loops() && clip.Length() > 0;
        // Whole laps to add until the event is due at or after `from`. With length 2, an event at
        // 0.5 and a step from 3.9 to 4.6, that is ceil(3.4 / 2) = 2, so it is due at 4.5 and
        // fires.
        const float laps = repeats ? std::max(0.f, std::ceil((from - event.time) / clip.Length())) : 0;
        const float due = event.time + laps * clip.Length();
        // The end is left out because the next step begins there; otherwise an event on the border
        // would fire twice.
        if (due >= from && due < to) {
            Fire(event);
        }
    }
}

void Animator::Fire(const AnimationEvent& event) {
    const Ref<SceneObject> target = Target(event.path);
    if (!target) {
        return;
    }
    if (event.active) {
        target->SetActive(*event.active);
    }
    for (const DataNode& fields : event.set.Entries()) {
        for (const std::unique_ptr<Component>& component : target->Components()) {
            // The keys were checked against the known types when the event was read, so Find is
            // not expected to give null here.
            if (const TypeInfo* type = Types::Of(*component); type == Types::Find(fields.key)) {
                ReadContext plainValues;
                type->Read(WholeObject(*component), fields, plainValues);
            }
        }
    }
    if (!event.call.empty() && !target->SendMessage(event.call, event.argument)) {
        Log::Error(this, "Nothing receives the animation event '{0}'.", event.call);
    }
}

Ref<SceneObject> Animator::Target(const std::string& path) const {
    return path.empty() || path == "." ? Ref(sceneObject()) : sceneObject()->Find(path);
}

std::array<std::pair<const AnimationClip*, float>, 2> Animator::ClipsOf(const AnimatorState& state) const {
    if (state.blend.empty()) {
        return {{{state.clip, 1}, {nullptr, 0}}};
    }
    const float value = GetFloat(state.blendParameter);
    auto low = state.blend.begin();
    auto high = low;
    // Finds the neighbours of the value. With entries at 0, 1 and 3 and a value of 2, `low` ends
    // at 1 and `high` at 3, for shares of one half each. At or below the first entry both stay on
    // it.
    while (high->first < value && std::next(high) != state.blend.end()) {
        low = high++;
    }
    const float share = InverseLerp(low->first, high->first, value);
    return {{{low->second, 1 - share}, {high->second, share}}};
}

// A clip used by several states appears several times; empty references are dropped, so callers
// need not check.
std::vector<Ref<AnimationClip>> Animator::AllClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : m_layers) {
        for (const AnimatorState& state : layer.states) {
            clips.push_back(state.clip);
            for (const auto& [value, clip] : state.blend) {
                clips.push_back(clip);
            }
        }
    }
    std::erase(clips, nullptr);
    return clips;
}

} // namespace Tovemark::Engine
