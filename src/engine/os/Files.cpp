/*
 * Wraps POSIX calls in an owning descriptor whose errors become exceptions that carry the path.
 * Atomic replacement builds on the plain write: the new content is synced under a temporary name,
 * renamed over the target, and then the folder is synced.
 */
#include "engine/os/Files.h"

#include <array>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Tovemark::Engine::Files {
namespace {

class Descriptor {
public:
    Descriptor(std::filesystem::path path, int flags) : m_path(std::move(path)) {
        // Check reads m_path when open fails, so the path has to be declared and initialized
        // before this runs.
        m_fd = Check([&] { return open(m_path.c_str(), flags | O_CLOEXEC, 0666); });
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(m_fd); }

    std::size_t Read(char* buffer, std::size_t size) const {
        return Check([&] { return read(m_fd, buffer, size); });
    }
    std::size_t Write(std::string_view bytes) const {
        return Check([&] { return write(m_fd, bytes.data(), bytes.size()); });
    }
    void Sync() const {
        Check([&] { return fsync(m_fd); });
    }

private:
    template <class Call> std::invoke_result_t<Call> Check(Call call) const {
        // A call interrupted by a signal is repeated rather than reported.
        const auto result = TEMP_FAILURE_RETRY(call());
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), m_path.string());
        }
        return static_cast<std::invoke_result_t<Call>>(result);
    }

    std::filesystem::path m_path;
    int m_fd = -1;
};

} // namespace

std::string Read(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // A count of 0 means the end of the file.
    while (const std::size_t count = file.Read(buffer.data(), buffer.size())) {
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // write may accept only part of the bytes; the remainder goes round again.
        bytes.remove_prefix(file.Write(bytes));
    }
    file.Sync();
}

void Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
    // A bare file name has no parent path until it is made absolute.
    Descriptor(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // Staying in the target's folder keeps the rename within one file system.
    const std::filesystem::path temporary = path.string() + ".new";
    Write(temporary, bytes);
    Replace(temporary, path);
}

} // namespace Tovemark::Engine::Files
