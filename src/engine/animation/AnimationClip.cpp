/*
 * Reads animation clips from data and answers what a track's value is at a given time. A clip
 * holds tracks of keyed vectors and timed events; once its fields are read, OnLoaded settles its
 * length, on which TimeAt depends. A player first maps its played time through TimeAt and then
 * samples the tracks there. Mistakes in keys and events are reported while reading, so that
 * playing need not check for them.
 */
#include "engine/animation/AnimationClip.h"

namespace Tovemark::Engine {
namespace {

// Index 0 is position, 1 rotation and 2 scale. Animator relies on the same order in its bones and
// setters.
template <int Index> void DescribeValue(Type<AnimationTrack>& type, std::string name) {
    type.Property(
        std::move(name), [](AnimationTrack& track) { return track.values[Index]; },
        [](AnimationTrack& track, VectorKeys keys) { track.values[Index] = std::move(keys); });
}

// Reads the values into a throwaway component, so a wrong field shows up when the clip is read and
// not when the event fires.
void CheckFieldValues(const DataNode& byType) {
    for (const DataNode& fields : byType.Entries()) {
        const TypeInfo* type = Types::Find(fields.key);
        if (!type || !type->create) {
            fields.Fail("'" + fields.key + "' is not a type of component");
        }
        ReadContext plainValues;
        type->Read(WholeObject(*type->create()), fields, plainValues);
    }
}

} // namespace

// Needs at least one key. Outside the keys the nearest end value holds. In between, from.time <=
// time < next->time, so the span is never zero: keys at 0 and 2 sampled at 0.5 give a fraction of
// 0.25 before easing. Two keys at the same time make a jump, and at that moment the later one
// counts.
Vec3 VectorKeys::Sample(float time, Ease defaultEase) const {
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return (next == m_keys.begin() ? m_keys.front() : m_keys.back()).value;
    }
    const Key& from = *std::prev(next);
    const float eased = Evaluate(next->ease.value_or(defaultEase), InverseLerp(from.time, next->time, time));
    // Unclamped, because an ease such as InBack leaves 0..1.
    return LerpUnclamped(from.value, next->value, eased);
}

void VectorKeys::Read(const DataNode& node, ReadContext&) {
    m_keys.clear();
    if (node.children.empty() || !node.children.front().IsList()) {
        m_keys.push_back({0, ReadAs<Vec3>(node)});
        return;
    }
    for (const DataNode& key : node.Items()) {
        const std::span<const DataNode> parts = key.Items();
        // LastTime is that of the key read before, or 0 at first, so a negative start is refused
        // while equal times are allowed.
        if (parts.size() < 2 || parts.size() > 3 || ReadAs<float>(parts[0]) < LastTime()) {
            key.Fail("keys are [time, value] or [time, value, ease], in order of time");
        }
        m_keys.push_back({ReadAs<float>(parts[0]), ReadAs<Vec3>(parts[1]),
                          parts.size() == 3 ? std::optional(ReadAs<Ease>(parts[2])) : std::nullopt});
    }
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path).Field("ease", &AnimationTrack::ease);
    DescribeValue<0>(type, "position");
    DescribeValue<1>(type, "rotation");
    DescribeValue<2>(type, "scale");
}

void AnimationEvent::Read(const DataNode& node, ReadContext&) {
    const std::map<std::string, std::string*> texts{{"path", &path}, {"call", &call}, {"argument", &argument}};
    for (const DataNode& entry : node.Entries()) {
        if (texts.contains(entry.key)) {
            *texts.at(entry.key) = entry.Text();
        } else if (entry.key == "time") {
            time = ReadAs<float>(entry);
        } else if (entry.key == "active") {
            active = ReadBool(entry);
        } else if (entry.key == "set") {
            CheckFieldValues(entry);
            set = entry;
        } else {
            entry.Fail("an event has no '" + entry.key + "'");
        }
    }
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::m_length)
        .Field("loop", &AnimationClip::m_loop)
        .Field("tracks", &AnimationClip::m_tracks)
        .Field("events", &AnimationClip::m_events);
}

float AnimationClip::TimeAt(float played) const {
    // A looping clip of length 2 played for 5 seconds is at 1; one that does not loop stays at its
    // end.
    return m_loop && m_length > 0 ? Repeat(played, m_length) : std::min(played, m_length);
}

void AnimationClip::OnLoaded() {
    if (m_length > 0) {
        return;
    }
    // Keys up to 1.5 and an event at 2 give a length of 2. A track with a single plain value has
    // its key at 0 and adds nothing.
    for (const AnimationTrack& track : m_tracks) {
        for (const VectorKeys& keys : track.values) {
            m_length = std::max(m_length, keys.LastTime());
        }
    }
    for (const AnimationEvent& event : m_events) {
        m_length = std::max(m_length, event.time);
    }
}

} // namespace Tovemark::Engine
