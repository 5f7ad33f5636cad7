/*
 * Splits tagged text into characters and a style for each. Parse walks the text once, and OpenTags
 * holds the style that the tags so far add up to, which each character then copies.
 */
#include "engine/render/text/RichText.h"

#include "engine/core/Codec.h"

namespace Tovemark::Engine {
namespace {

/// The colours that tags may name besides the palette's.
std::optional<Color> TagColor(std::string_view value) {
    static const std::map<std::string_view, std::string_view> basic{
        {"black", "#000"}, {"blue", "#00f"}, {"green", "#0f0"}, {"grey", "#888"}, {"red", "#f00"}, {"yellow", "#ff0"}};
    const std::string name = ReplaceAll(value, "\"", "");
    const auto found = basic.find(name);
    return ParseColor(found == basic.end() ? name : found->second);
}

// Bold and italic are mere switches, so one closing tag ends them however often they were opened.
// Colours nest: after an inner blue ends, the outer red returns from the stack.
class OpenTags {
public:
    /// False when it is not a tag of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=";
        if (tag == "b" || tag == "/b") {
            m_style.bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            // An unreadable colour gives no value, so the tag falls through to false and stays as
            // text.
            m_style.italic = tag == "i";
        } else if (const auto color = tag.starts_with(COLOR) ? TagColor(tag.substr(COLOR.size())) : std::nullopt) {
            m_outerColors.push_back(std::exchange(m_style.color, color));
        } else if (tag == "/color" && !m_outerColors.empty()) {
            m_style.color = m_outerColors.back();
            m_outerColors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    const CharacterStyle& Style() const { return m_style; }

private:
    CharacterStyle m_style;
    std::vector<std::optional<Color>> m_outerColors;
};

} // namespace

RichText RichText::Parse(std::string_view text) {
    RichText result;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
        if (end != text.npos && tags.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else {
            // Only the bracket itself is taken as text, so in "<3 <b>x" the later tag is still
            // found.
            result.characters += PopCodePoint(text);
            result.styles.push_back(tags.Style());
        }
    }
    return result;
}

} // namespace Tovemark::Engine
