/*
 * Loads compressed sounds and the banks that describe sound events, and makes the decoders that
 * voices draw from. Loading a sample opens its stream once for the length, channels and rate, then
 * drops that reader; a decoder opens one of its own at its first call, so playbacks never share a
 * read position. The Describe functions tie authored field names to members. Event lookups go
 * through one list of banks, loaded when it is first asked for, so reading an authored event
 * reference can be what loads them.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/assets/Assets.h"
#include "engine/audio/VorbisReader.h"
#include "engine/core/Log.h"

namespace Tovemark::Engine {
namespace {

/// Files up to this size are kept in memory: every effect, and none of the tunes.
constexpr std::uintmax_t KEPT_BYTES = 64 << 10;

/// The members are in this order so that the reader goes before the bytes it reads.
struct Decoding {
    // Both this and the bytes are held by value or shared ownership, so a decoder can outlive the
    // sample it came from.
    std::filesystem::path location;
    std::shared_ptr<const std::string> bytes;
    double seconds;
    bool loop;
    // Made at the first call. A copy taken after that shares this reader, and with it the read
    // position.
    std::shared_ptr<VorbisReader> reader;
    bool failed = false;

    // The reader only views the bytes, so whoever calls this must keep them alive as long as the
    // result.
    std::unique_ptr<VorbisReader> Open() const {
        return bytes ? std::make_unique<VorbisReader>(*bytes) : VorbisReader::FromFile(location);
    }

    // A failure to open is remembered: it is logged once, and every later call gives 0 samples
    // without trying again.
    std::size_t operator()(std::span<float> samples) {
        if (!reader && !failed) {
            try {
                reader = Open();
                if (seconds > 0) {
                    reader->Seek(seconds);
                }
            } catch (const std::exception& error) {
                failed = true;
                Log::Error("The sound cannot be played: {}", error.what());
            }
        }
        return reader ? reader->Read(samples, loop) : 0;
    }
};

} // namespace

Voice::Feed SoundSample::Decoder(double seconds, bool loop) const {
    return Decoding{.location = m_location, .bytes = m_bytes, .seconds = seconds, .loop = loop};
}

void SoundSample::LoadFile(const AssetFile& file, ReadContext&) {
    m_location = file.location;
    // A file of exactly 65536 bytes is still kept; one byte more and the pointer stays null, which
    // makes Open read from disk.
    m_bytes = std::filesystem::file_size(file.location) > KEPT_BYTES
                  ? nullptr
                  : std::make_shared<const std::string>(file.ReadBytes());
    // The temporary Decoding is gone after this statement, but m_bytes still holds what the reader
    // views. Opening here also makes a file without Vorbis sound throw at load time, before
    // anything plays it.
    const std::unique_ptr<VorbisReader> reader = Decoding{.location = m_location, .bytes = m_bytes}.Open();
    m_seconds = reader->Seconds();
    m_channels = reader->Channels();
    m_sampleRate = reader->SampleRate();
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

// Setting "samples" replaces the whole layer list with one layer that has default volume, sections
// and drives. Its getter gives an empty list, so the samples can be read back only through
// "layers".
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
    // The list is built once, at the first call, and later calls see the same one. Loading a bank
    // must not lead back here, since a static may not be re-entered while it is being initialised.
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

// Banks are searched in the order they were loaded, so when two hold the same path the first one
// wins.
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
    // The path is stored first because IsEmpty looks at it. An empty one passes without a search.
    if (!IsEmpty() && !SoundBank::FindEvent(path)) {
        node.Fail("there is no sound event '" + path + "'");
    }
}

} // namespace Tovemark::Engine
