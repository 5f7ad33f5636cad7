#pragma once

#include "game/Prelude.h"

#include <string>

// Each result is made once and kept. Main thread.
namespace Tovemark::Games::Brantlow::ORM::inline StringExtensions {

/// "ButtonElement" gives "button-element", and "UIStore" gives "u-i-store".
const std::string& PascalToKebabCase(std::string_view text);
/// Throws std::out_of_range when a part is empty.
const std::string& KebabToPascalCase(std::string_view text);

} // namespace Tovemark::Games::Brantlow::ORM::inline StringExtensions
