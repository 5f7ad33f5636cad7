#pragma once

#include <cstdint>
#include <span>
#include <string>

// The system's strong random source, which no seed repeats. Any thread.
namespace Tovemark::Engine::Entropy {

void Fill(std::span<std::uint8_t> bytes);

/// A version 4 GUID: 36 characters, lower case, hyphenated.
std::string NewGuid();
/// Whether the text has that form, in either case.
bool IsGuid(std::string_view text);

} // namespace Tovemark::Engine::Entropy
