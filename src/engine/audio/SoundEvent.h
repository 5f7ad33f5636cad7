#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Curve.h"

namespace Tovemark::Engine {

/// An Ogg Vorbis file. It stays compressed until it is played. A long one, such as a tune, stays on disk and is read as
/// it plays; a short one is kept in memory, so that starting it reads no file.
class SoundSample : public Asset {
public:
    /// Decodes it from that second on, round and round if it loops. It shares nothing with the asset, so it may run on
    /// another thread, and opens the file at its first call there. One whose file cannot be read writes nothing.
    Voice::Feed Decoder(double seconds, bool loop) const;
    double Seconds() const { return m_seconds; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_location, m_bytes); }

private:
    void LoadFile(const AssetFile& file, ReadContext& context) override;

    std::filesystem::path m_location;
    /// Empty for one read from its file.
    std::shared_ptr<const std::string> m_bytes;
    double m_seconds = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
};

/// What a parameter can change. Each is a factor that is 1 when nothing drives it.
/// Brightness 0 is heavily muffled; Distance and Panning say how much a 3D sound's place counts.
NAMED_ENUM(SoundProperty, int, Volume, Pitch, Brightness, Distance, Panning);

struct SoundDrive {
    static void Describe(Type<SoundDrive>& type);
    std::size_t HeapBytes() const { return Engine::HeapBytes(parameter, curve.Keys()); }

    /// The instance's own parameter of that name, or else the global one.
    std::string parameter;
    SoundProperty property = SoundProperty::Volume;
    Curve curve;
};

struct SoundParameter {
    static void Describe(Type<SoundParameter>& type);

    float value = 0;
    /// How fast the sound follows a new value, in units a second; 0 is at once.
    float seekSpeed = 0;
};

/// One of the things that sound together in an event.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);
    std::size_t HeapBytes() const { return Engine::HeapBytes(samples, sections, drives); }

    /// One is picked at random for each start.
    std::vector<Ref<SoundSample>> samples;
    float volume = 1;
    /// It plays only while the event's section parameter has one of these values; empty for always.
    std::vector<int> sections;
    std::vector<SoundDrive> drives;
};

/// The authored description of a sound. docs/sound.md explains the fields.
struct SoundEvent {
    static void Describe(Type<SoundEvent>& type);
    std::size_t HeapBytes() const { return Engine::HeapBytes(bus, layers, sectionParameter, parameters, drives); }

    std::string bus = "bus:/SFX";
    std::vector<SoundLayer> layers;
    float volume = 1;
    /// Each start is up to this much quieter, and up to this many semitones higher or lower.
    float volumeVariation = 0;
    float pitchVariation = 0;
    bool loop = false;
    float fadeIn = 0;
    float fadeOut = 0.05f;
    /// Starting one more stops the oldest.
    int maxInstances = 8;

    bool spatial = false;
    float minDistance = 25;
    float maxDistance = 200;

    /// In beats a minute; 0 for a sound without beats.
    float tempo = 0;
    int beatsPerBar = 4;
    /// A change of this parameter moves to the layers of the new section, at the next beat.
    std::string sectionParameter;
    OrderedMap<std::string, SoundParameter> parameters;
    std::vector<SoundDrive> drives;
};

/// A file of sound events, by their paths. The engine uses every bank under the label "SoundBanks".
class SoundBank : public Asset {
public:
    static void Describe(Type<SoundBank>& type);

    /// None for an unknown path.
    static const SoundEvent* FindEvent(std::string_view path);

    /// By each bus, the global parameter that scales it.
    const OrderedMap<std::string, std::string>& BusVolumes() const { return m_busVolumes; }
    static const std::vector<Ref<SoundBank>>& All();
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_busVolumes, m_events); }

private:
    OrderedMap<std::string, std::string> m_busVolumes;
    OrderedMap<std::string, SoundEvent> m_events;
};

/// Names a sound event, such as "event:/UI/Click". An empty or unknown one plays nothing; content may not give an
/// unknown one.
struct EventReference {
    std::string path;

    bool IsEmpty() const { return path.empty(); }
    void Read(const DataNode& node, ReadContext& context);
    auto operator<=>(const EventReference&) const = default;
};

} // namespace Tovemark::Engine
