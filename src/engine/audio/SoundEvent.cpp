#include "engine/audio/SoundEvent.h"

#include "engine/assets/Assets.h"
#include "engine/audio/VorbisReader.h"

namespace Tovemark::Engine {

void SoundSample::LoadFile(const AssetFile& file, ReadContext&) {
    m_bytes = file.ReadBytes();
    m_seconds = VorbisReader(m_bytes).Seconds();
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
