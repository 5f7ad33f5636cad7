#pragma once

#include <string>
#include <string_view>

// The standard alphabet, padded.
namespace Tovemark::Engine::Base64 {

std::string Encode(std::string_view bytes);
/// Throws std::invalid_argument for what is not Base64.
std::string Decode(std::string_view text);

} // namespace Tovemark::Engine::Base64
