#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovemark::Engine {

/// What the tags around a character say.
struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;

    bool operator==(const CharacterStyle&) const = default;
};

/// Text with its tags taken out: <b>, <i> and <color=VALUE>, each with its closing tag. Anything else between angle
/// brackets is text.
struct RichText {
    static RichText Parse(std::string_view text);

    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
};

} // namespace Tovemark::Engine
