/*
 * Registers the markup attributes of a panel on its type description. Plain state goes through the
 * panel's own getters and setters, while arrangement attributes reach the members directly and
 * pair each write with the one update method that redraws them. Navigation offsets are stored with
 * no redraw. A small builder holds that update method, so a group of attributes that share it can
 * be listed in one chain.
 */
#include "game/journal/panel/Panel.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// Adds attributes that only markup sets, each followed by one redraw.
class Attributes {
public:
    // Used as a temporary that is gone once its chain ends. The accessors registered below
    // therefore capture the field and the update method by value, and must not capture `this`.
    Attributes(Type<Panel>& type, void (Panel::*update)()) : m_type(type), m_update(update) {}

    /// `field` is a member, or gives a reference from a panel.
    template <class Field> const Attributes& Add(std::string name, Field field) const {
        // The same `field` serves as the getter and as the target of the write. std::invoke takes
        // a member pointer and a lambda alike, but a lambda has to return a reference, or the
        // assignment would not reach the panel.
        m_type.Property(std::move(name), field, [field, update = m_update](Panel& panel, auto value) {
            std::invoke(field, panel) = value;
            (panel.*update)();
        });
        return *this;
    }

    // `place` leads to a position object, either as a member pointer or as a lambda that returns a
    // reference to one. Offset and SetOffset are called on it instead of assigning the whole
    // object, so the anchor needs an attribute of its own.
    template <class Place> const Attributes& AddOffset(std::string name, Place place) const {
        m_type.Property(
            std::move(name), [place](Panel& panel) { return std::invoke(place, panel).Offset(); },
            [place, update = m_update](Panel& panel, Vec2 offset) {
                std::invoke(place, panel).SetOffset(offset);
                (panel.*update)();
            });
        return *this;
    }

    // Takes a member pointer only. The sticker positions sit inside an array of slots, which such
    // a pointer cannot name, so DescribeArrangement writes their anchor attribute out by hand.
    const Attributes& AddAnchor(std::string name, UIAbsolutePosition Panel::*place) const {
        m_type.Property(
            std::move(name), [place](Panel& panel) { return (panel.*place).Anchor(); },
            [place, update = m_update](Panel& panel, Panel::Corner corner) {
                (panel.*place).ChangeAnchor(corner);
                (panel.*update)();
            });
        return *this;
    }

private:
    Type<Panel>& m_type;
    void (Panel::*m_update)();
};

} // namespace

// A value from markup takes the same path here as one from code, since BindPanel calls many of
// these same setters.
void Panel::Describe(Type<Panel>& type) {
    type.Base<ElementBase>()
        .Property("page-layout", &Panel::PageLayout, &Panel::SetPageLayout)
        .Property("panel-index", &Panel::PanelIndex, &Panel::SetPanelIndex)
        .Property("is-flipped", &Panel::IsFlipped, &Panel::SetIsFlipped)
        .Property("is-in-background", &Panel::IsInBackground, &Panel::SetIsInBackground);
    DescribeArrangement(type);
    DescribeNavigation(type);
    type.Property("world-letter", &Panel::WorldLetter, &Panel::SetWorldLetter)
        .Property("world-letter-needed", &Panel::WorldLetterNeeded, &Panel::SetWorldLetterNeeded)
        .Property("background-index", &Panel::BackgroundIndex, &Panel::SetBackgroundIndex)
        .Property("level-ref", &Panel::LevelRef, &Panel::SetLevelRef)
        .Property("level-id", &Panel::LevelId, &Panel::SetLevelId)
        .Property("level-number", &Panel::LevelNumber, &Panel::SetLevelNumber)
        .Property("is-unlocked", &Panel::IsUnlocked, &Panel::SetIsUnlocked)
        .Property("is-secret", &Panel::IsSecret, &Panel::SetIsSecret)
        .Property("is-bonus", &Panel::IsBonus, &Panel::SetIsBonus)
        .Property("sticker-count", &Panel::StickerCount, &Panel::SetStickerCount)
        .Property("sticker-claimed-count", &Panel::StickerClaimedCount, &Panel::SetStickerClaimedCount)
        .Property("stickers-needed", &Panel::StickersNeeded, &Panel::SetStickersNeeded)
        .Property("is-selected", &Panel::IsSelected, &Panel::SetIsSelected);
}

// Each group names the update that its members feed. An attribute moved to another group would
// still be stored, but the wrong part of the panel would be redrawn after it.
void Panel::DescribeArrangement(Type<Panel>& type) {
    Attributes(type, &Panel::UpdateData)
        .AddAnchor("label-anchor", &Panel::m_labelPosition)
        .AddOffset("label-position", &Panel::m_labelPosition);
    Attributes(type, &Panel::UpdateIcon)
        .Add("icon-position-left", &Panel::m_iconPositionLeft)
        .Add("icon-position-top", &Panel::m_iconPositionTop)
        .Add("icon-rotation", &Panel::m_iconRotation);
    Attributes(type, &Panel::UpdateBonus)
        .Add("bonus-position-left", &Panel::m_bonusPositionLeft)
        .Add("bonus-position-top", &Panel::m_bonusPositionTop)
        .Add("bonus-rotation", &Panel::m_bonusRotation);
    Attributes(type, &Panel::UpdateItem)
        .Add("object-image-position", &Panel::m_objectImagePosition)
        .Add("object-image-scale", &Panel::m_objectImageScale)
        .Add("object-mask-rotation", &Panel::m_objectMaskRotation)
        .Add("object-mask-rotation-offset", &Panel::m_objectMaskRotationOffset);

    // The one anchor holds for all three stickers.
    type.Property(
        "star1-anchor", [](Panel& panel) { return panel.m_slots[0].position.Anchor(); },
        [](Panel& panel, Corner corner) {
            // The getter can answer from slot 0 alone because this loop gives every slot the same
            // corner. The redraw waits until all of them have it.
            for (StickerSlot& slot : panel.m_slots) {
                slot.position.ChangeAnchor(corner);
            }
            panel.UpdateStickerPositions();
        });
    // Slots count from 0 and attribute names from 1, so i = 0 registers "sticker1-position" and
    // "sticker1-rotation" on m_slots[0]. The lambdas copy `i`, as they run long after the loop has
    // ended. Markup has to keep both spellings, "star1-anchor" for the shared corner and
    // "sticker1-..." here.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Attributes(type, &Panel::UpdateStickerPositions)
            .AddOffset(Format("sticker{0}-position", i + 1),
                       [i](Panel& panel) -> auto& { return panel.m_slots[i].position; })
            .Add(Format("sticker{0}-rotation", i + 1),
                 [i](Panel& panel) -> auto& { return panel.m_slots[i].rotation; });
    }
    Attributes(type, &Panel::UpdateKeyPosition)
        .AddAnchor("key-anchor", &Panel::m_keyPosition)
        .AddOffset("key-position", &Panel::m_keyPosition);
}

void Panel::DescribeNavigation(Type<Panel>& type) {
    // `table` picks one of two Vec4 members, so one body registers both sets. Markup sees whole
    // numbers while the vector holds floats: -2 is stored as -2.0f and read back as -2.
    const auto moves = [&](Vec4 Panel::*table, std::string_view suffix) {
        // The order of this list decides which component a name gets: down is 0, left 1, up 2 and
        // right 3. With the suffix "-flipped", the second pass registers "navigation-left-flipped"
        // on component 1. Reordering the names would silently remap the offsets.
        for (int i = 0; const char* direction : {"down", "left", "up", "right"}) {
            type.Property(
                Format("navigation-{0}{1}", direction, suffix),
                [table, i](Panel& panel) { return static_cast<int>((panel.*table)[i]); },
                [table, i](Panel& panel, int offset) { (panel.*table)[i] = static_cast<float>(offset); });
            ++i;
        }
    };
    // There is one index for each side, because CollectPanels sorts the panels of a left page and
    // of a right page by different keys.
    type.Field("navigation-index-l", &Panel::m_navigationIndexL)
        .Field("navigation-index-r", &Panel::m_navigationIndexR);
    moves(&Panel::m_navigation, "");
    moves(&Panel::m_navigationFlipped, "-flipped");
}

} // namespace Tovemark::Games::Brantlow::UI
