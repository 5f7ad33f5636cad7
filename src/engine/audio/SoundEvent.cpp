#include "engine/audio/SoundEvent.h"

#include "engine/assets/Assets.h"
#include "engine/audio/VorbisReader.h"

namespace Tovemark::Engine {
namespace {

/// Files up to this size are kept in memory: every effect, and none of the tunes.
constexpr std::uintmax_t KEPT_BYTES = 64 << 10;

} // namespace

std::unique_ptr<VorbisReader> SoundSample::Open() const {
    return m_bytes.empty() ? VorbisReader::FromFile(m_location) : std::make_unique<VorbisReader>(m_bytes);
}

void SoundSample::LoadFile(const AssetFile& file, ReadContext&) {
    m_location = file.location;
    m_bytes = std::filesystem::file_size(file.location) > KEPT_BYTES ? std::string() : file.ReadBytes();
    m_seconds = Open()->Seconds();
}

void SoundDrive::Describe(Type<SoundDrive>& type) {
    type.Field("parameter", &SoundDrive::parameter)
        .Field("property", &SoundDrive::property)
        .Field("curve", &SoundDrive::curve);
}

void SoundParameter::Describe(Type<SoundParameter>& type) {
    type.Field("value", &SoundParameter::value).Field("seekSpeed", &SoundParameter::seekSpeed);
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("samples", &SoundLayer::samples)
        .Field("volume", &SoundLayer::volume)
        .Field("sections", &SoundLayer::sections)
        .Field("drives", &SoundLayer::drives);
}

void SoundEvent::Describe(Type<SoundEvent>& type) {
    // Most events are one layer, and just give its samples.
    type.Property(
            "samples", [](SoundEvent&) { return std::vector<Ref<SoundSample>>(); },
            [](SoundEvent& event, std::vector<Ref<SoundSample>> samples) { event.layers = {{std::move(samples)}}; })
        .Field("bus", &SoundEvent::bus)
        .Field("layers", &SoundEvent::layers)
        .Field("volume", &SoundEvent::volume)
        .Field("volumeVariation", &SoundEvent::volumeVariation)
        .Field("pitchVariation", &SoundEvent::pitchVariation)
        .Field("loop", &SoundEvent::loop)
        .Field("fadeIn", &SoundEvent::fadeIn)
        .Field("fadeOut", &SoundEvent::fadeOut)
        .Field("maxInstances", &SoundEvent::maxInstances)
        .Field("spatial", &SoundEvent::spatial)
        .Field("minDistance", &SoundEvent::minDistance)
        .Field("maxDistance", &SoundEvent::maxDistance)
        .Field("tempo", &SoundEvent::tempo)
        .Field("beatsPerBar", &SoundEvent::beatsPerBar)
        .Field("sectionParameter", &SoundEvent::sectionParameter)
        .Field("parameters", &SoundEvent::parameters)
        .Field("drives", &SoundEvent::drives);
}

void SoundBank::Describe(Type<SoundBank>& type) {
    type.Field("busVolumes", &SoundBank::m_busVolumes).Field("events", &SoundBank::m_events);
}

const std::vector<Ref<SoundBank>>& SoundBank::All() {
    static const std::vector<Ref<SoundBank>> banks = [] {
        std::vector<Ref<SoundBank>> loaded;
        for (const std::string& address : Assets::Locations("SoundBanks")) {
            loaded.push_back(Assets::Load<SoundBank>(address));
        }
        std::erase(loaded, nullptr);
        return loaded;
    }();
    return banks;
}

const SoundEvent* SoundBank::FindEvent(std::string_view path) {
    for (const Ref<SoundBank>& bank : All()) {
        if (const SoundEvent* event = bank ? bank->m_events.Find(path) : nullptr) {
            return event;
        }
    }
    return nullptr;
}

void EventReference::Read(const DataNode& node, ReadContext&) {
    path = node.Text();
    if (!IsEmpty() && !SoundBank::FindEvent(path)) {
        node.Fail("there is no sound event '" + path + "'");
    }
}

} // namespace Tovemark::Engine
