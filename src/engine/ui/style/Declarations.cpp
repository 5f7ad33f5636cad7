/*
 * Turns the text of a style block into typed declarations. The text is cut at semicolons, each
 * piece is cut at its first colon, and shorthands are expanded into longhands. For each longhand
 * the property's default value selects the type, and with it the ValueReader overload that parses
 * the text. Text that cannot be read fails with the file, line and property name of its
 * declaration.
 */
#include "engine/ui/style/Declarations.h"

#include "engine/render/Texture.h"

namespace Tovemark::Engine {
namespace {

using Words = std::vector<std::string>;

/// Splits at separators that stand outside brackets, and drops empty pieces.
Words SplitOutsideBrackets(std::string_view text, std::string_view separators) {
    // Starts with one empty piece, so that back() is valid from the first character on.
    Words pieces(1);
    int depth = 0;
    for (const char character : text) {
        // Counted before the separator test, so a space or comma inside brackets stays: "rgb(1, 2,
        // 3) 4px" split at spaces gives "rgb(1, 2, 3)" and "4px".
        depth += (character == '(') - (character == ')');
        if (depth == 0 && separators.find(character) != separators.npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    std::ranges::transform(pieces, pieces.begin(), [](const std::string& piece) { return std::string(Trim(piece)); });
    // This also swallows the trailing comma that ExpandTransitions leaves on its lists.
    std::erase(pieces, "");
    return pieces;
}

/// A sheet's pictures are decoded as it is read, so that they are ready by the time its document shows.
void Prepare(const Object* asset) {
    // A null asset fails both casts and is passed over, as is an asset of another type.
    if (const auto* sprite = dynamic_cast<const Sprite*>(asset)) {
        sprite->Sheet().Prepare();
    } else if (const auto* texture = dynamic_cast<const Texture*>(asset)) {
        texture->Prepare();
    }
}

Words WordsOf(std::string_view text) {
    return SplitOutsideBrackets(text, " \t\n");
}

/// Finds the member that a sheet's spelling stands for: "flex-end" is FlexEnd.
template <NamedEnum E> std::optional<E> FindKeyword(std::string_view word) {
    // Hyphens and case carry no meaning here, so "FLEX-END" and "flexend" find the same member.
    const std::string letters = ReplaceAll(word, "-", "");
    for (const EnumInfo::Member& member : EnumInfoOf<E>().Members()) {
        if (EqualsIgnoreCase(member.name, letters)) {
            return static_cast<E>(member.value);
        }
    }
    return {};
}

/// Turns the text of a value into each of the types that properties have.
class ValueReader {
public:
    // Keeps references only, so the place and the context must outlive the reader, and the place's
    // key must be set before a value is rejected.
    ValueReader(const DataNode& place, ReadContext& context) : m_place(place), m_context(context) {}

    void Read(std::string_view text, float& value) const {
        // The order matters: "ms" has to come before "s", which it also ends with, and the empty
        // unit comes last so that the search always finds an entry. "250ms" gives 250 * 0.001 =
        // 0.25.
        constexpr std::pair<std::string_view, float> UNITS[] = {
            {"px", 1}, {"deg", 1}, {"ms", 0.001f}, {"s", 1}, {"", 1}};
        const auto [unit, factor] =
            *std::ranges::find_if(UNITS, [&](auto entry) { return text.ends_with(entry.first); });
        value = Require(ParseNumber<float>(text.substr(0, text.size() - unit.size())), text) * factor;
    }

    void Read(std::string_view text, Length& value) const {
        if (text == "auto" || text == "none") {
            value = Length::Auto();
        } else if (text.ends_with('%')) {
            // The number is passed on as written: "50%" becomes Percent(50), not 0.5.
            value = Length::Percent(As<float>(text.substr(0, text.size() - 1)));
        } else {
            value = As<float>(text);
        }
    }

    void Read(std::string_view text, Length2& value) const {
        const Words words = Expect(text, 2, 2);
        value = {As<Length>(words[0]), As<Length>(words[1])};
    }

    void Read(std::string_view text, Vec2& value) const {
        const Words words = Expect(text, 1, 2);
        // With a single word, front and back are the same one, so "4px" gives (4, 4).
        value = {As<float>(words.front()), As<float>(words.back())};
    }

    void Read(std::string_view text, Color& value) const {
        value = text == "transparent" ? Color{} : Require(ParseColor(text), text);
    }

    void Read(std::string_view text, TextShadow& value) const {
        // For "none" the value stays as the caller set it up: the property's default, or T{} when
        // it comes through As.
        if (text != "none") {
            const Words words = Expect(text, 3, 4);
            // What follows the two offsets is joined again and read as one colour, which may
            // therefore be written in one or two words.
            value = {{As<float>(words[0]), As<float>(words[1])}, As<Color>(Join(std::span(words).subspan(2), " "))};
        }
    }

    void Read(std::string_view text, TextOutline& value) const {
        if (text != "none") {
            const Words words = Expect(text, 2, 3);
            // The first word is the width, and the remaining one or two make up the colour.
            value = {As<float>(words[0]), As<Color>(Join(std::span(words).subspan(1), " "))};
        }
    }

    template <class T> void Read(std::string_view text, Ref<T>& value) const {
        constexpr std::string_view OPENING = "url(";
        if (text == "none") {
            return;
        }
        if (!text.starts_with(OPENING) || !text.ends_with(')')) {
            Reject(text);
        }
        // Text that passed both tests has at least five characters, so the length cannot wrap
        // below zero. Double quotes are removed: url("a.png") gives a.png.
        const std::string address = ReplaceAll(text.substr(OPENING.size(), text.size() - OPENING.size() - 1), "\"", "");
        value = dynamic_cast<T*>(&m_context.ResolveAsset(m_place.WithText(address), WantedType::Of<T>()));
        Prepare(value.Get());
    }

    template <NamedEnum E> void Read(std::string_view text, E& value) const {
        value = Require(FindKeyword<E>(text), text);
    }

    void Read(std::string_view text, Ease& value) const {
        constexpr std::string_view PREFIX = "ease-";
        const std::string_view name = text.starts_with(PREFIX) ? text.substr(PREFIX.size()) : text;
        // The sine form is tried first, so "ease-in" looks for "in-sine". "ease-out-quad" finds
        // nothing as "out-quad-sine" and falls back to "out-quad".
        const std::optional<Ease> plain = FindKeyword<Ease>(std::string(name) + "-sine");
        value = text == "ease" ? Ease::OutQuad : plain ? *plain : Require(FindKeyword<Ease>(name), text);
    }

    /// The only texts among the values are the names of properties.
    void Read(std::string_view text, std::string& value) const {
        if (text != "all" && text != "none" && !StyleProperty::Find(text)) {
            Reject(text);
        }
        value = text;
    }

    template <class T> void Read(std::string_view text, std::vector<T>& value) const {
        // Splitting outside brackets keeps the commas of a bracketed item within it. "0.2s, 100ms"
        // read as floats adds 0.2 and 0.1.
        for (const std::string& item : SplitOutsideBrackets(text, ",")) {
            value.push_back(As<T>(item));
        }
    }

    template <class T> T As(std::string_view text) const {
        // Starts from an empty T, and the overload for T does the rest. Compound values are built
        // this way from simpler ones, as Length2 is from two Lengths.
        T value{};
        Read(text, value);
        return value;
    }

    Words Expect(std::string_view text, std::size_t fewest, std::size_t most) const {
        // A bracketed group counts as one word, however many spaces it holds.
        Words words = WordsOf(text);
        if (words.size() < fewest || words.size() > most) {
            Reject(text);
        }
        return words;
    }

private:
    template <class T> T Require(const std::optional<T>& value, std::string_view text) const {
        if (!value) {
            // Reject does not return, so the dereference below is reached only with a value.
            Reject(text);
        }
        return *value;
    }

    [[noreturn]] void Reject(std::string_view text) const {
        m_place.Fail("'" + std::string(text) + "' is not a value of " + m_place.key);
    }

    const DataNode& m_place;
    ReadContext& m_context;
};

using Longhands = std::vector<std::pair<std::string, std::string>>;

Longhands ExpandSides(const std::string& prefix, const Words& words) {
    // Missing sides are copied from those given, and at least one word is required. "1px 2px 3px"
    // gives top 1px, right 2px, bottom 3px and left 2px.
    const std::string& right = words[words.size() > 1 ? 1 : 0];
    return {{prefix + "top", words[0]},
            {prefix + "right", right},
            {prefix + "bottom", words[words.size() > 2 ? 2 : 0]},
            {prefix + "left", words.size() > 3 ? words[3] : right}};
}

/// Each item is "property duration [easing [delay]]".
Longhands ExpandTransitions(std::string_view text, const ValueReader& reader) {
    // The order of these lists is the order of words in an item, and the defaults below follow it
    // too. "opacity 0.2s, color 1s linear" gives "opacity,color,", "0.2s,1s,", "ease,linear," and
    // "0,0,".
    Longhands lists{{"transition-property", ""},
                    {"transition-duration", ""},
                    {"transition-timing-function", ""},
                    {"transition-delay", ""}};
    const Words defaults{"all", "0", "ease", "0"};
    for (const std::string& item : SplitOutsideBrackets(text, ",")) {
        const Words words = reader.Expect(item, 1, lists.size());
        for (std::size_t i = 0; i < lists.size(); ++i) {
            lists[i].second += (i < words.size() ? words[i] : defaults[i]) + ",";
        }
    }
    return lists;
}

Longhands Expand(const std::string& name, const std::string& text, const ValueReader& reader) {
    if (name == "margin" || name == "padding" || name == "inset") {
        // The sides of inset have no prefix: they are plain top, right, bottom and left.
        return ExpandSides(name == "inset" ? "" : name + "-", reader.Expect(text, 1, 4));
    }
    if (name == "flex") {
        // The text is taken as the growth alone: "flex: 2" means grow 2, shrink 1, basis 0.
        return {{"flex-grow", text}, {"flex-shrink", "1"}, {"flex-basis", "0"}};
    }
    // Any other name passes through unchanged, and ParseDeclaration finds out whether such a
    // property exists.
    return name == "transition" ? ExpandTransitions(text, reader) : Longhands{{name, text}};
}

void ParseDeclaration(std::string_view text, DataNode place, ReadContext& context, std::vector<StyleDeclaration>& out) {
    // Only the first colon divides, so a value may contain more of them.
    const std::size_t colon = text.find(':');
    if (colon == text.npos) {
        place.Fail("expected 'name: value' but found '" + std::string(text) + "'");
    }
    // The place is this function's own copy, and its key is set before the reader is made because
    // error messages name it.
    place.key = Trim(text.substr(0, colon));
    const ValueReader reader(place, context);
    for (const auto& longhand : Expand(place.key, std::string(Trim(text.substr(colon + 1))), reader)) {
        const StyleProperty* property = StyleProperty::Find(longhand.first);
        if (!property) {
            place.Fail("there is no style property '" + longhand.first + "'");
        }
        // The value from a default style is there for its type: visit picks the Read overload by
        // the alternative it holds.
        StyleValue value = property->get({});
        std::visit([&](auto& typed) { reader.Read(longhand.second, typed); }, value);
        // Duplicates are kept in the order of the text, so the later one wins when the cascade
        // applies them.
        out.push_back({property->id, std::move(value)});
    }
}

} // namespace

std::vector<StyleDeclaration> ParseDeclarations(const DataNode& text, ReadContext& context) {
    std::vector<StyleDeclaration> declarations;
    int line = text.line;
    for (const std::string& piece : Split(text.text, ';')) {
        if (const std::string_view trimmed = Trim(piece); !trimmed.empty()) {
            const int first = line + static_cast<int>(std::count(piece.data(), trimmed.data(), '\n'));
            ParseDeclaration(trimmed, {.file = text.file, .line = first}, context, declarations);
        }
        // Blank pieces are counted as well, or the lines of later declarations would be too low.
        line += static_cast<int>(std::ranges::count(piece, '\n'));
    }
    return declarations;
}

} // namespace Tovemark::Engine
