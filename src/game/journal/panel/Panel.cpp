/*
 * Draws a panel from its fields. A setter that affects the look stores its value and passes the
 * matching update method to Redraw, which runs it at once or keeps it until the last
 * ReleaseRedraws. UpdateData is the broad redraw for level and sticker data: it sets the state
 * classes and calls the narrower updates for number, background, item, bonus and stickers.
 * Pictures are found by names built from the layout, panel index, world letter or level code.
 */
#include "game/journal/panel/Panel.h"

#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"
#include "game/model/StringPool.h"
#include "game/ui/ElementExtensions.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr float STICKER_POP_SECONDS = 0.15f;

void Place(Element& element, float left, float top, float rotation) {
    element.SetStyle(Style::Left, left);
    element.SetStyle(Style::Top, top);
    element.SetStyle(Style::Rotate, rotation);
}

Background Sticker(char world, bool earned) {
    return UiSprite(StringPool::Format(earned ? "Sticker_{0}" : "Sticker_{0}_Empty", world));
}

} // namespace

Panel::Panel(std::string_view elementName) : ElementBase("journal-panel", true, false, elementName) {}

void Panel::OnInit() {
    SetIgnorePointerEvents(true);
    UpdateBackground();
    UpdateBorder();
    UpdateIcon();
    UpdateItem();
    UpdateSticker();
}

// Two redraws are needed because UpdateData sets the flipped class and turns the picture and bonus
// upright, but does not touch the key.
void Panel::SetIsFlipped(bool flipped) {
    m_isFlipped = flipped;
    Redraw(&Panel::UpdateData);
    Redraw(&Panel::UpdateKeyPosition);
}

// Also -1 while there is no LevelStore, which is less than any positive number of stickers needed.
int Panel::StickersInWorld() const {
    const int* earned = LevelStore::Exists()
                            ? LevelStore::Instance()->WorldStatsCache()->WorldStickerCounts().Find(m_worldLetterNeeded)
                            : nullptr;
    return earned ? *earned : -1;
}

// A need of 0 passes without looking at the world's count, so a missing world does not matter
// there. With 10 needed, 9 stickers fail and 10 pass.
bool Panel::IsUnlockable() const {
    return (m_isUnlocked || m_isBonus) && (m_stickersNeeded == 0 || StickersInWorld() >= m_stickersNeeded);
}

void Panel::Redraw(Update update) {
    if (m_redrawHolds == 0) {
        (this->*update)();
    } else if (std::ranges::find(m_pendingRedraws, update) == m_pendingRedraws.end()) {
        // Only the method is noted, not the value. The setter has already stored its field, so the
        // later redraw reads the newest state however often the field changed.
        m_pendingRedraws.push_back(update);
    }
}

void Panel::ReleaseRedraws() {
    // Holds nest: after two calls of HoldRedraws the first release leaves 1 and returns, and the
    // second goes on to redraw.
    if (--m_redrawHolds > 0) {
        return;
    }
    // The list is emptied before the updates run, and the hold count is 0 by now, so a redraw
    // asked for by one of them runs directly instead of growing the list being walked.
    std::vector<Update> updates = std::exchange(m_pendingRedraws, {});
    // The data's redraw includes those of the background and the item.
    if (std::ranges::find(updates, &Panel::UpdateData) != updates.end()) {
        std::erase_if(updates,
                      [](Update update) { return update == &Panel::UpdateBackground || update == &Panel::UpdateItem; });
    }
    for (const Update update : updates) {
        (this->*update)();
    }
}

void Panel::UpdateData() {
    UpdateNumber();
    EnableClass("journal-panel--locked", IsLocked());
    EnableClass("journal-panel--unlockable", IsUnlockable());
    EnableClass("journal-panel--new", IsNew());
    EnableClass("journal-panel--secret", m_isSecret);
    EnableClass("journal-panel--bonus", m_isBonus);
    EnableClass("journal-panel--flipped", m_isFlipped);
    UpdateBackground();
    UpdateItem();
    UpdateBonus();
    UpdateSticker();
}

void Panel::UpdateNumber() {
    ShowCaption(StringPool::GetLevelLabel(m_levelNumber, m_isSecret, m_isBonus));
}

void Panel::ShowCaption(std::string text) {
    m_refNumber->SetText(std::move(text));
    m_labelPosition.Apply(*m_refNumber);
}

void Panel::UpdateBackground() {
    // The index counts from 0 and the asset names from 1, so index 0 loads Panel1. UpdateBorder
    // follows the same rule.
    m_maskImage = UIStore::Instance()->LoadVectorImageSync(
        StringPool::Format("journal/masks/SVG_{0}_Panel{1}.yaml", m_pageLayout, m_panelIndex + 1));
    m_refBackgroundMask->SetStyle(Style::BackgroundImage, m_maskImage);
    // The mat under a selected panel takes its shape, and so stays out of its neighbours' corners.
    for (const char* layer : {"FocusBg1", "FocusBg2"}) {
        if (const Ref<Element> mat = m_refSelection->Find(layer)) {
            // Without a mask image the style is cleared, so that the mat does not keep the shape
            // of an earlier mask.
            m_maskImage ? mat->SetStyle(Style::BackgroundImage, m_maskImage) : mat->ClearStyle(Style::BackgroundImage);
        }
    }
    m_refBackgroundImage->SetStyle(
        Style::BackgroundImage,
        UiSprite(StringPool::Format(ShowsInColor() ? "PanelBG_{0}" : "PanelBG_{0}_Gray", m_backgroundIndex)));
}

void Panel::UpdateBorder() {
    const std::string& address =
        StringPool::Format("journal/panels/SP_Layout_{0}.png[Panel{1}]", m_pageLayout, m_panelIndex + 1);
    m_refBorder->SetStyle(Style::BackgroundImage, UIStore::Instance()->LoadSpriteSync(address));
}

void Panel::UpdateIcon() {
    Place(*m_refIcon, m_iconPositionLeft, m_iconPositionTop, m_iconRotation);
}

Ref<Sprite> Panel::LoadPreview() const {
    const char* suffix = ShowsInColor() ? "" : "_Shilouette";
    try {
        // The world in the address comes from the first letter of the level code, not from
        // m_worldLetter: "B03" looks in world B. An empty code uses A, since front() needs at
        // least one character.
        return UIStore::Instance()->LoadSpriteSync(
            Format(ImageFormatString(), m_levelRef.empty() ? 'A' : m_levelRef.front(), m_levelRef, suffix));
    } catch (const std::exception&) {
        Log::Warning("[Panel] Could not load level preview for LevelRef '{0}' in World '{1}'. Falling back to A01.",
                     m_levelRef, m_worldLetter);
        // The qualified call skips any override of ImageFormatString, so a subclass with its own
        // previews still falls back to the base picture.
        return UIStore::Instance()->LoadSpriteSync(Format(Panel::ImageFormatString(), 'A', "A01", suffix));
    }
}

void Panel::UpdateItem() {
    m_refItem->SetStyle(Style::BackgroundImage, LoadPreview());
    m_refItem->SetStyle(Style::Left, m_objectImagePosition);
    // On a flipped panel a scale of 0.6 becomes -0.6 across and 0.6 down, which undoes the
    // mirroring and keeps the size.
    m_refItem->SetStyle(Style::Scale, Upright() * m_objectImageScale);
    // The picture takes the opposite angle to its mask: a rotation of 15 turns the mask by 15 and
    // the picture by -15.
    m_refItem->SetStyle(Style::Rotate, -m_objectMaskRotation);

    const bool isTurned = m_objectMaskRotation != 0;
    m_refItemMask->SetStyle(Style::Rotate, m_objectMaskRotation);
    m_refItemMask->EnableClass("journal-panel__item-mask--vector", isTurned);
    if (isTurned) {
        // The single image position serves as both left and top: 60 with an offset of (5, -10)
        // puts the mask at 65, 50.
        const Vec2 corner = m_objectImagePosition + m_objectMaskRotationOffset;
        Place(*m_refItemMask, corner.x, corner.y, m_objectMaskRotation);
    }
}

void Panel::UpdateSticker() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Element& slot = *m_slots[i].element;
        // Pending means earned but not yet claimed. With 3 earned and 1 claimed, slot 0 shows at
        // full size while slots 1 and 2 have the earned picture at scale 0. With 1 earned and 1
        // claimed, slots 1 and 2 show the empty picture at full size.
        const bool isPending = i < m_stickerCount && i >= m_stickerClaimedCount;
        slot.SetStyle(Style::BackgroundImage, Sticker(m_worldLetter, i < m_stickerCount));
        slot.SetStyle(Style::Scale, isPending ? StyleHelper::Scale0 : StyleHelper::Scale1);
        if (!isPending) {
            SetTransition(slot, "scale", STICKER_POP_SECONDS);
            slot.SetStyle(Style::TransitionEasing, {Ease::OutBack});
        }
    }
}

void Panel::UpdateStickerPositions() {
    for (const StickerSlot& slot : m_slots) {
        slot.position.Apply(*slot.element);
        slot.element->SetStyle(Style::Rotate, slot.rotation);
    }
}

void Panel::UpdateKeyPosition() {
    m_keyPosition.Apply(*m_refKey);
    m_refKey->SetIsFlipped(m_isFlipped);
}

void Panel::UpdateBonus() {
    // The badge goes away once the level is unlocked, even though the panel is still a bonus one.
    m_refBonus->SetDisplayed(m_isBonus && IsLocked());
    Place(*m_refBonus, m_bonusPositionLeft, m_bonusPositionTop, m_bonusRotation);
    m_refBonus->SetStyle(Style::Scale, Upright());
    if (m_isBonus) {
        // This uses the world whose stickers are needed, not the panel's own, and shows the earned
        // picture as soon as there are enough of them.
        m_refBonusSticker->SetStyle(Style::BackgroundImage, Sticker(m_worldLetterNeeded, IsUnlockable()));
    }
    m_refBonusNumbers->SetText(StringPool::Format("{0} / {1}", StickersInWorld(), m_stickersNeeded));
    IsUnlockable() ? StartPulsing() : StopPulsing();
}

} // namespace Tovemark::Games::Brantlow::UI
