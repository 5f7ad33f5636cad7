#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

/// A vector over time, authored as one value or as keys [time, value] or [time, value, ease towards this key].
class VectorKeys {
public:
    bool IsEmpty() const { return m_keys.empty(); }
    float LastTime() const { return IsEmpty() ? 0 : m_keys.back().time; }
    Vec3 Sample(float time, Ease defaultEase) const;

    void Read(const DataNode& node, ReadContext& context);
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_keys); }

private:
    struct Key {
        float time;
        Vec3 value;
        std::optional<Ease> ease;
    };

    std::vector<Key> m_keys;
};

/// The local position, Euler angles and scale of one object, by its path from the animator's.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);
    std::size_t HeapBytes() const { return Engine::HeapBytes(path, values); }

    std::string path;
    std::array<VectorKeys, 3> values;
    Ease ease = Ease::InOutSine;
};

/// Something that happens to an object as a clip passes a moment.
struct AnimationEvent {
    void Read(const DataNode& node, ReadContext& context);
    std::size_t HeapBytes() const { return Engine::HeapBytes(path, call, argument, set); }

    float time = 0;
    std::string path;
    /// A described method to call on its components, with `argument`.
    std::string call;
    std::string argument;
    std::optional<bool> active;
    /// Values for fields, by component type.
    DataNode set;
};

class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    /// Up to the last key or event, unless it was given.
    float Length() const { return m_length; }
    bool Loops() const { return m_loop; }
    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
    const std::vector<AnimationEvent>& Events() const { return m_events; }

    /// Where in the clip one is after playing for that long.
    float TimeAt(float played) const;
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_tracks, m_events); }

private:
    void OnLoaded() override;

    float m_length = 0;
    bool m_loop = true;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};

} // namespace Tovemark::Engine
