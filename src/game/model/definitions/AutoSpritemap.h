#pragma once

#include "engine/render/Texture.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The names and rectangles of a sheet's sprites, with the settings it was packed by. When none are authored they
/// are the sheet's own.
class AutoSpritemap : public Asset {
public:
    static void Describe(Type<AutoSpritemap>& type);

    Ref<Texture> SpriteSheet() const { return m_SpriteSheet; }
    const std::vector<std::string>& SpriteNames() const { return m_SpriteNames; }
    const std::vector<Rect>& Rects() const { return m_Rects; }
    float Aspect() const { return m_aspect; }
    int Width() const { return m_width; }
    bool AddGrayScaleVariants() const { return m_addGrayScaleVariants; }
    std::vector<std::string> PrefixesToRemove() const;
    /// Grows with each full 1024 pixels of width.
    float Gap() const;

    /// -1 for an unknown name.
    int GetSpriteIndex(std::string_view name) const;
    /// An unknown sprite gets the first one's rectangle.
    Rect GetSpriteRect(int index) const;
    Rect GetSpriteRect(std::string_view name) const { return GetSpriteRect(GetSpriteIndex(name)); }
    Vec2 GetSpriteOffset(const auto& nameOrIndex) const { return GetSpriteRect(nameOrIndex).Min(); }
    Vec2 GetSpriteSize(const auto& nameOrIndex) const { return GetSpriteRect(nameOrIndex).Size(); }

    /// Its names and rectangles; the sheet is an asset of its own.
    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_RemovePrefix, m_SpriteReferences, m_SpriteNames, m_Rects);
    }

private:
    void OnLoaded() override;

    int m_width = 1024;
    float m_aspect = 1;
    float m_gap = 2;
    bool m_addGrayScaleVariants = false;
    std::string m_RemovePrefix;
    float m_freeArea = 0;
    Ref<Texture> m_SpriteSheet;
    std::vector<std::string> m_SpriteReferences;
    std::vector<std::string> m_SpriteNames;
    std::vector<Rect> m_Rects;
};

/// A sheet that is one row of equal cells.
class AutoSpritestrip : public Asset {
public:
    static void Describe(Type<AutoSpritestrip>& type);

    Ref<Texture> SpriteSheet() const { return m_SpriteSheet; }
    const std::vector<Rect>& Rects() const { return m_Rects; }
    int CellWidth() const { return m_cellWidth; }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_SpriteReferences, m_Rects); }

private:
    int m_cellWidth = 170;
    Ref<Texture> m_SpriteSheet;
    std::vector<std::string> m_SpriteReferences;
    std::vector<Rect> m_Rects;
};

} // namespace Tovemark::Games::Brantlow::ORM
