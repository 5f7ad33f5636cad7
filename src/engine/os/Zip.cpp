/*
 * Packs one entry into a ZIP archive in memory and unpacks the first entry of another, through
 * libzip. Both ways wrap the bytes in a source, open an archive on it and drain the result through
 * one read loop. Sources are reference counted, and an archive takes over a reference when it
 * accepts one, so an extra one is kept at each hand-over.
 */
#include "engine/os/Zip.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <zip.h>

namespace Tovemark::Engine::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds, const char* complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    Require(source != nullptr, "There is no memory for a ZIP file.");
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    Require(archive != nullptr, "This is not a ZIP file.");
    zip_source_keep(source.get()); // The archive has taken one reference.
    return archive;
}

// Reads until `read` gives 0; a negative count is an error. The limit is checked before appending:
// with a `maxSize` of 20000, a first block of 16384 passes and a second full one is refused.
template <class Read> std::string ReadAll(Read read, std::size_t maxSize) {
    std::string bytes;
    std::array<char, 1 << 14> buffer;
    while (const zip_int64_t count = read(buffer.data(), buffer.size())) {
        Require(count > 0, "The ZIP entry is damaged.");
        Require(bytes.size() + count <= maxSize, "The ZIP entry is too large.");
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

} // namespace

std::string Pack(const std::string& entryName, std::string_view content) {
    constexpr const char* FAILED = "The ZIP file could not be made.";
    const Source file = SourceOf({});
    Archive archive = Open(file, ZIP_TRUNCATE);
    const Source entry = SourceOf(content);
    Require(zip_file_add(archive.get(), entryName.c_str(), entry.get(), 0) == 0, FAILED);
    zip_source_keep(entry.get());
    // libzip reads the entry's source only in zip_close, so `content` must live until then. If
    // closing fails, `archive` still owns the handle and discards it.
    Require(zip_set_file_compression(archive.get(), 0, ZIP_CM_DEFLATE, 1) == 0 && zip_close(archive.get()) == 0,
            FAILED);
    std::ignore = archive.release(); // Closing it has freed it.
    Require(zip_source_open(file.get()) == 0, FAILED);
    return ReadAll([&](char* buffer, std::size_t size) { return zip_source_read(file.get(), buffer, size); }, SIZE_MAX);
}

std::string UnpackFirst(std::string_view archiveBytes, std::size_t maxSize) {
    const Source file = SourceOf(archiveBytes);
    const Archive archive = Open(file, ZIP_RDONLY);
    // Declared after the archive, so that it is closed first.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), 0, 0), &zip_fclose);
    Require(entry != nullptr, "The ZIP file has no entry that can be read.");
    return ReadAll([&](char* buffer, std::size_t size) { return zip_fread(entry.get(), buffer, size); }, maxSize);
}

} // namespace Tovemark::Engine::Zip
