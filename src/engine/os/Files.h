#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole-file access, on any thread. Every failure, a short write included, throws std::system_error.
namespace Tovemark::Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Returns once the bytes are on the disk.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Moves a file over another in one step, and returns once the folder's change is on the disk.
void Replace(const std::filesystem::path& from, const std::filesystem::path& to);

/// A crash at any moment leaves either the old content or the new.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace Tovemark::Engine::Files
