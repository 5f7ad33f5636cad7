#pragma once

#include "engine/os/Files.h"
#include "game/Prelude.h"

#include <functional>

namespace Tovemark::Games::Brantlow::ORM {

class FileHelper {
public:
    /// Replaces a file's content so that a reader, or the next start after a crash, sees the old text or the new.
    /// False when another process holds the file, which then keeps its content; other failures throw. Any thread.
    static bool WriteAllTextAtomic(const std::filesystem::path& filePath, std::string_view content);

    /// The step that puts the new file in place of the old. Tests put a failing file system here.
    static inline std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> Replace =
        Files::Replace;
};

} // namespace Tovemark::Games::Brantlow::ORM
