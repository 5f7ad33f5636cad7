#pragma once

#include <atomic>
#include <memory>
#include <string_view>

namespace Tovemark::Engine {

/// Parses content files on a worker before the main thread asks for them, together with the files and labels that
/// they name, so that loading them later only makes their objects. Only YAML files are read ahead. Main thread.
class ReadAhead {
public:
    /// Done: there is nothing to read.
    ReadAhead() = default;

    /// Starts reading the files of an address or a label. Nothing is read for files that are parsed already.
    static ReadAhead Start(std::string_view key);

    bool IsDone() const { return !m_done || m_done->load(); }

private:
    std::shared_ptr<const std::atomic<bool>> m_done;
};

} // namespace Tovemark::Engine
