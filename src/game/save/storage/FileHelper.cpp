/*
 * Writes text to a temporary file beside the target and then puts it in the target's place. One
 * lock lets a single writer in at a time. Where the file system does not support replacing in one
 * step, the target is removed first, and later writes go straight to that way.
 */
#include "game/save/storage/FileHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/os/Entropy.h"

#include <mutex>
#include <thread>

namespace Tovemark::Games::Brantlow::ORM {
namespace {

namespace fs = std::filesystem;

// Also guards the fallback flag below, which is read and set inside WriteAllTextAtomic.
std::mutex s_fileLock;
/// Set for good once the file system has refused to replace a file in one step.
bool s_useMoveAsReplaceFallback = false;

/// A file beside the target that is gone afterwards, however the write ends.
class TemporaryFile {
public:
    // A fresh GUID keeps names from colliding, as in "Stats.save.<guid>.tmp". The ".tmp" ending is
    // what FileSaveService looks for when it clears leftovers.
    explicit TemporaryFile(const fs::path& target)
        : m_path(Format("{0}.{1}.tmp", target.string(), Entropy::NewGuid())) {}
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        // The overload with an error code does not throw, as a destructor must not. After a
        // successful replace there is nothing left to remove.
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Decided by the message text, in lower case, and not by the error code.
bool IsSharingViolation(const std::system_error& error) {
    const std::string message = ToLower(error.what());
    return Contains(message, "other process") || Contains(message, "sharing violation");
}

// False means one thing, that the operation is not supported; other errors pass through to the
// caller.
bool TryReplace(const fs::path& from, const fs::path& to) {
    try {
        FileHelper::Replace(from, to);
        return true;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::not_supported) {
            throw;
        }
        return false;
    }
}

} // namespace

bool FileHelper::WriteAllTextAtomic(const fs::path& filePath, std::string_view content) {
    const std::lock_guard lock(s_fileLock);
    // Made absolute first, so that a bare file name has a parent directory too.
    fs::create_directories(fs::absolute(filePath).parent_path());
    // Declared after the lock and so destroyed before it is released: the temporary file is gone
    // when the next writer enters.
    const TemporaryFile temporary(filePath);
    try {
        Files::Write(temporary.Path(), content);
        if (s_useMoveAsReplaceFallback || !TryReplace(temporary.Path(), filePath)) {
            s_useMoveAsReplaceFallback = true;
            fs::remove(filePath);
            Files::Replace(temporary.Path(), filePath);
        }
        return true;
    } catch (const std::system_error& error) {
        if (!IsSharingViolation(error)) {
            throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // There is no second attempt here; the caller learns that nothing was written.
        return false;
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
