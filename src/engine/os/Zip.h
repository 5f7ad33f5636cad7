#pragma once

#include <string>
#include <string_view>

// ZIP files of one entry, in memory. Any thread. Both throw std::runtime_error.
namespace Tovemark::Engine::Zip {

/// Deflates at the fastest level.
std::string Pack(const std::string& entryName, std::string_view content);

/// The first entry, whatever its name. One that is damaged, or unpacks to more than `maxSize` bytes, is refused.
std::string UnpackFirst(std::string_view archive, std::size_t maxSize);

} // namespace Tovemark::Engine::Zip
