/*
 * Turns authored nodes into plain values for the codecs: truth values, characters, enums, runs of
 * numbers and colours. Text that does not fit ends in the node's Fail, and the code counts on that
 * not returning. Named colours come from a palette shared by the whole program, so
 * DefinePaletteColor must have run before a name is read.
 */
#include "engine/core/Codec.h"

#include <fmt/core.h>
#include <map>

namespace Tovemark::Engine {
namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
std::map<std::string, Color, std::less<>> s_palette;

std::vector<float> NumbersOf(const DataNode& node) {
    if (node.IsList()) {
        return ReadAs<std::vector<float>>(node);
    }
    std::vector<float> numbers;
    for (std::string& word : Split(ReplaceAll(node.Text(), ",", " "), ' ')) {
        // "1, 2" becomes two blanks between the numbers, and the empty word between them is
        // skipped.
        if (!word.empty()) {
            numbers.push_back(ReadAs<float>(node.WithText(std::move(word))));
        }
    }
    return numbers;
}

// "f80" gives 1, 8/15 and 0. The channels start at 1, so alpha stays opaque unless eight digits
// are given.
std::optional<Color> ParseHexColor(std::string_view digits) {
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    Vec4 channels(1);
    for (int i = 0; !digits.empty(); ++i, digits.remove_prefix(width)) {
        unsigned value = 0;
        // Both digits of a pair must be used: "1g" stops after the first and is refused.
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color::From(channels);
}

} // namespace

bool ReadBool(const DataNode& node) {
    if (node.Text() != "true" && node.text != "false") {
        node.Fail(fmt::format("'{}' is neither true nor false", node.text));
    }
    return node.text == "true";
}

char ReadChar(const DataNode& node) {
    if (node.Text().size() != 1) {
        node.Fail(fmt::format("'{}' is not a single character", node.text));
    }
    return node.text.front();
}

long long ReadEnum(const DataNode& node, const EnumInfo& info) {
    if (node.IsList()) {
        // An empty list gives 0, whether or not a member has that value.
        long long flags = 0;
        for (const DataNode& item : node.Items()) {
            flags |= ReadEnum(item, info);
        }
        return flags;
    }
    std::vector<std::string> names;
    for (const EnumInfo::Member& member : info.Members()) {
        // Text that is no number parses to an empty optional, which equals no value. A number must
        // match a single member, so with members 1 and 2 a 3 is refused, and the two have to be
        // given as a list.
        if (member.name == node.Text() || member.value == ParseNumber<long long>(node.text)) {
            return member.value;
        }
        names.push_back(member.name);
    }
    node.Fail(fmt::format("'{}' is not a {} ({})", node.text, info.Name(), Join(names, ", ")));
}

void ReadNumbers(const DataNode& node, std::span<float> numbers) {
    const std::vector<float> given = NumbersOf(node);
    if (given.size() == numbers.size()) {
        std::ranges::copy(given, numbers.begin());
    } else if (given.size() == 1 && node.IsScalar()) {
        std::ranges::fill(numbers, given.front());
    } else {
        node.Fail(fmt::format("expected {} numbers", numbers.size()));
    }
}

Color ReadColor(const DataNode& node) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1; any count but three or four fails in the Vec4 reading.
        return Color::From(node.children.size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node));
    }
    const std::optional<Color> color = ParseColor(node.Text());
    if (!color) {
        node.Fail(fmt::format("'{}' is neither a palette colour nor \"#rrggbb\"", node.text));
    }
    return *color;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexColor(text.substr(1));
    }
    const std::size_t gap = text.find(' ');
    const auto named = s_palette.find(text.substr(0, gap));
    if (named == s_palette.end()) {
        return std::nullopt;
    }
    // "ink 0.5" splits at the blank into the name and its alpha. Without a blank the palette's own
    // alpha stays, and an alpha that does not parse makes the whole text invalid.
    const std::optional<float> alpha = gap == text.npos ? named->second.a : ParseNumber<float>(text.substr(gap));
    return alpha ? std::optional(named->second.WithAlpha(*alpha)) : std::nullopt;
}

void DefinePaletteColor(std::string name, Color color) {
    // A name defined again takes the new colour, but colours read before that were copied and keep
    // the old one.
    s_palette.insert_or_assign(std::move(name), color);
}

} // namespace Tovemark::Engine
