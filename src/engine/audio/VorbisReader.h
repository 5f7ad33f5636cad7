#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace Tovemark::Engine {

/// Decodes the Vorbis stream of an Ogg file, in memory, which must outlive it, or read from disk as it goes. Throws
/// when there is none.
class VorbisReader {
public:
    explicit VorbisReader(std::string_view bytes);
    static std::unique_ptr<VorbisReader> FromFile(const std::filesystem::path& file);
    VorbisReader(const VorbisReader&) = delete;
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    double Seconds() const;

    void Seek(double seconds);
    /// Fills with interleaved samples, going round if it loops. Gives how many it wrote: fewer only at the end.
    std::size_t Read(std::span<float> samples, bool loop);

private:
    VorbisReader();

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::unique_ptr<OggVorbis_File> m_file;
};

} // namespace Tovemark::Engine
