/*
 * Wraps vorbisfile to give interleaved float samples from memory or from a file. In memory, the
 * callbacks act on the reader itself, passed as their source, and move m_position; a file is read
 * by the library and leaves both m_bytes and m_position unused. Once either way of opening
 * succeeds, the other methods work alike. No close callback is set, as the bytes belong to the
 * caller.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace Tovemark::Engine {

VorbisReader::VorbisReader(std::string_view bytes) : m_bytes(bytes), m_file(std::make_unique<OggVorbis_File>()) {
    const ov_callbacks fromMemory{
        .read_func =
            [](void* target, std::size_t size, std::size_t count, void* source) {
                auto& self = *static_cast<VorbisReader*>(source);
                // The copy stops at the end of the bytes and gives 0 there, which the library
                // takes as the end of the file.
                const std::size_t copied = self.m_bytes.copy(static_cast<char*>(target), size * count, self.m_position);
                self.m_position += copied;
                return copied / size;
            },
        .seek_func =
            [](void* source, ogg_int64_t offset, int whence) {
                auto& self = *static_cast<VorbisReader*>(source);
                const std::size_t base = whence == SEEK_SET   ? 0
                                         : whence == SEEK_CUR ? self.m_position
                                                              : self.m_bytes.size();
                // Held to the size, since string_view::copy throws for a position beyond it.
                // Seeking to the end and asking for the position is how the library learns the
                // length.
                self.m_position = std::min(base + offset, self.m_bytes.size());
                return 0;
            },
        .tell_func = [](void* source) { return static_cast<long>(static_cast<VorbisReader*>(source)->m_position); }};
    if (ov_open_callbacks(this, m_file.get(), nullptr, 0, fromMemory) != 0) {
        throw std::runtime_error("it holds no Vorbis sound");
    }
}

VorbisReader::VorbisReader() : m_file(std::make_unique<OggVorbis_File>()) {}

std::unique_ptr<VorbisReader> VorbisReader::FromFile(const std::filesystem::path& file) {
    std::unique_ptr<VorbisReader> reader(new VorbisReader);
    if (ov_fopen(file.c_str(), reader->m_file.get()) != 0) {
        // The destructor still runs for this reader when the throw unwinds, and must not clear a
        // file that never opened.
        reader->m_file.reset();
        throw std::runtime_error(file.string() + ": there is no Vorbis sound to read");
    }
    return reader;
}

VorbisReader::~VorbisReader() {
    if (m_file) {
        ov_clear(m_file.get());
    }
}

int VorbisReader::Channels() const {
    return ov_info(m_file.get(), -1)->channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(m_file.get(), -1)->rate);
}

double VorbisReader::Seconds() const {
    // The -1 asks for the whole file, not one of its chained streams.
    return ov_time_total(m_file.get(), -1);
}

// The library refuses a time outside the sound, so it is brought into range first.
void VorbisReader::Seek(double seconds) {
    ov_time_seek(m_file.get(), std::clamp(seconds, 0.0, Seconds()));
}

// The library may give fewer frames than wanted, so this goes on until no whole frame fits: room
// for 5 samples in stereo gets 4. An error counts as the end.
std::size_t VorbisReader::Read(std::span<float> samples, bool loop) {
    const int channels = Channels();
    std::size_t written = 0;
    for (bool justRewound = false; written + channels <= samples.size();) {
        float** planes = nullptr;
        const auto wanted = static_cast<int>((samples.size() - written) / channels);
        const long frames = ov_read_float(m_file.get(), &planes, wanted, nullptr);
        // Getting nothing straight after a rewind means there is nothing to loop, and going on
        // would never end.
        if (frames <= 0 && (!loop || justRewound)) {
            break;
        }
        justRewound = frames <= 0;
        // After a rewind there are no frames to copy, so the next round reads from the start.
        if (justRewound) {
            ov_pcm_seek(m_file.get(), 0);
        }
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                // The library gives one array per channel, valid only until its next read.
                samples[written++] = planes[channel][frame];
            }
        }
    }
    return written;
}

} // namespace Tovemark::Engine
