/*
 * Describes the two kinds of sprite sheet asset and answers lookups by name or index. Names and
 * rectangles are parallel lists: the position of a name is the index of its rectangle. If no names
 * are present after loading, both lists are filled from the sheet itself.
 */
#include "game/model/definitions/AutoSpritemap.h"

namespace Tovemark::Games::Brantlow::ORM {

void AutoSpritemap::Describe(Type<AutoSpritemap>& type) {
    type.Base<Asset>()
        .Field("m_width", &AutoSpritemap::m_width)
        .Field("m_aspect", &AutoSpritemap::m_aspect)
        .Field("m_gap", &AutoSpritemap::m_gap)
        .Field("m_addGrayScaleVariants", &AutoSpritemap::m_addGrayScaleVariants)
        .Field("m_RemovePrefix", &AutoSpritemap::m_RemovePrefix)
        .Field("m_freeArea", &AutoSpritemap::m_freeArea)
        .Field("m_SpriteSheet", &AutoSpritemap::m_SpriteSheet)
        .Field("m_SpriteReferences", &AutoSpritemap::m_SpriteReferences)
        .Field("m_SpriteNames", &AutoSpritemap::m_SpriteNames)
        .Field("m_Rects", &AutoSpritemap::m_Rects);
}

std::vector<std::string> AutoSpritemap::PrefixesToRemove() const {
    std::vector<std::string> prefixes;
    // Semicolons become commas first, so either separates: "a;b, c" gives "a", "b" and "c".
    for (const std::string& piece : Split(ReplaceAll(m_RemovePrefix, ";", ","), ',')) {
        if (!piece.empty()) {
            prefixes.emplace_back(Trim(piece));
        }
    }
    return prefixes;
}

float AutoSpritemap::Gap() const {
    // Whole division: with a gap of 2, a width of 2048 gives 4, 1536 gives 2, and anything under
    // 1024 gives 0.
    const int steps = m_width / 1024;
    return m_gap * static_cast<float>(steps);
}

int AutoSpritemap::GetSpriteIndex(std::string_view name) const {
    // A linear search; of duplicate names the first wins.
    const auto found = std::ranges::find(m_SpriteNames, name);
    return found == m_SpriteNames.end() ? -1 : static_cast<int>(found - m_SpriteNames.begin());
}

Rect AutoSpritemap::GetSpriteRect(int index) const {
    // The -1 of an unknown name lands on entry 0 here, and an empty list gives a default
    // rectangle.
    return m_Rects.empty() ? Rect() : m_Rects[index >= 0 && index < std::ssize(m_Rects) ? index : 0];
}

void AutoSpritemap::OnLoaded() {
    // Names that are already there block this, so authored entries are kept. Both lists grow
    // together to keep their indices aligned.
    if (m_SpriteSheet && m_SpriteNames.empty()) {
        for (const Sprite& sprite : m_SpriteSheet->Sprites()) {
            m_SpriteNames.push_back(sprite.Name());
            m_Rects.push_back(sprite.Area());
        }
    }
}

// A strip has no loading step of its own, so nothing here fills its rectangles from the sheet.
void AutoSpritestrip::Describe(Type<AutoSpritestrip>& type) {
    type.Base<Asset>()
        .Field("m_cellWidth", &AutoSpritestrip::m_cellWidth)
        .Field("m_SpriteSheet", &AutoSpritestrip::m_SpriteSheet)
        .Field("m_SpriteReferences", &AutoSpritestrip::m_SpriteReferences)
        .Field("m_Rects", &AutoSpritestrip::m_Rects);
}

} // namespace Tovemark::Games::Brantlow::ORM
