#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/Signal.h"
#include "game/journal/panel/IJournalPanel.h"
#include "game/ui/UIAbsolutePosition.h"
#include "game/ui/controls/Key.h"
#include "game/ui/controls/Selection.h"

namespace Tovemark::Games::Brantlow::UI {

class JournalState;

/// One comic panel of a level page: a picture of the level in a frame, with its number and its three stickers.
/// Every setter redraws at once. It ignores the pointer, because its shape is not its box: whoever owns the page asks
/// OverlapsPoint. Panel.cpp has the drawing, and PanelStates.cpp what moves.
class Panel : public ElementBase, public IJournalPanel {
public:
    using Corner = AbsolutePositionCorner;

    static constexpr long IDLE_SHAKE_DELAY_MS = 1000;
    static constexpr long IDLE_SHAKE_INTERVAL_MS = 2500;

    static inline Signal<Ref<Panel>> OnFocus;
    static inline Signal<Ref<Panel>> OnBlur;
    static inline Signal<Ref<JournalState>> OnPicked;

    static void Describe(Type<Panel>& type);

    Panel() : Panel("Panel") {}

    // Its place on the page.
    ORM::PageLayout PageLayout() const override { return m_pageLayout; }
    void SetPageLayout(ORM::PageLayout layout) { Change(m_pageLayout, layout, &Panel::UpdateBackground); }
    int PanelIndex() const override { return m_panelIndex; }
    void SetPanelIndex(int index) { Change(m_panelIndex, index, &Panel::UpdateBackground); }
    bool IsFlipped() const override { return m_isFlipped; }
    void SetIsFlipped(bool flipped) override;

    int NavigationIndexL() const override { return m_navigationIndexL; }
    int NavigationIndexR() const override { return m_navigationIndexR; }
    Vec4 NavigationL() const override { return m_navigation; }
    Vec4 NavigationR() const override { return m_navigationFlipped; }
    Vec4 Navigation() const { return m_navigation; }
    Vec4 NavigationFlipped() const { return m_navigationFlipped; }

    // Its level.
    char WorldLetter() const { return m_worldLetter; }
    void SetWorldLetter(char key) { Change(m_worldLetter, key, &Panel::UpdateItem); }
    /// The world whose stickers open a bonus level.
    char WorldLetterNeeded() const { return m_worldLetterNeeded; }
    void SetWorldLetterNeeded(char key) { Change(m_worldLetterNeeded, key, &Panel::UpdateItem); }
    int BackgroundIndex() const { return m_backgroundIndex; }
    void SetBackgroundIndex(int index) { Change(m_backgroundIndex, index, &Panel::UpdateBackground); }
    const std::string& LevelRef() const { return m_levelRef; }
    void SetLevelRef(std::string ref) { Change(m_levelRef, std::move(ref), &Panel::UpdateItem); }
    int LevelId() const { return m_levelId; }
    void SetLevelId(int id) { m_levelId = id; }
    int LevelNumber() const { return m_levelNumber; }
    void SetLevelNumber(int number) { Change(m_levelNumber, number, &Panel::UpdateData); }
    bool IsUnlocked() const { return m_isUnlocked; }
    void SetIsUnlocked(bool unlocked) { Change(m_isUnlocked, unlocked, &Panel::UpdateData); }
    bool IsSecret() const { return m_isSecret; }
    void SetIsSecret(bool secret) { Change(m_isSecret, secret, &Panel::UpdateData); }
    bool IsBonus() const { return m_isBonus; }
    void SetIsBonus(bool bonus) { Change(m_isBonus, bonus, &Panel::UpdateData); }
    int StickerCount() const { return m_stickerCount; }
    void SetStickerCount(int count) { Change(m_stickerCount, count, &Panel::UpdateData); }
    /// Stickers beyond these wait, unseen, for ResolveAnimations.
    int StickerClaimedCount() const { return m_stickerClaimedCount; }
    void SetStickerClaimedCount(int count) { Change(m_stickerClaimedCount, count, &Panel::UpdateData); }
    int StickersNeeded() const { return m_stickersNeeded; }
    void SetStickersNeeded(int count) { Change(m_stickersNeeded, count, &Panel::UpdateData); }

    /// Earned in the world that is needed; -1 when there is no such world.
    int StickersInWorld() const;
    bool IsNew() const { return m_isUnlocked && m_stickerCount == 0; }
    bool IsLocked() const { return !m_isUnlocked; }
    bool IsUnlockable() const;

    // Its states.
    bool IsSelected() const override { return m_isSelected; }
    void SetIsSelected(bool selected) override { Change(m_isSelected, selected, &Panel::UpdateSelection); }
    /// Faded to its outline.
    bool IsInBackground() const { return m_isInBackground; }
    void SetIsInBackground(bool inBackground) { Change(m_isInBackground, inBackground, &Panel::UpdateDisabled); }
    bool IsIdleShaking() const { return m_isIdleShaking; }
    void SetIsIdleShaking(bool shaking) { Change(m_isIdleShaking, shaking, &Panel::UpdateIdleShake); }

    void BringToFront() override { Element::BringToFront(); }
    void SendToBack() override { Element::SendToBack(); }
    void Focus() override;
    /// Only announces it: the selected look stays.
    void Blur() override { OnBlur.Invoke(this, this); }
    /// These act in touch mode only.
    void TouchDown() override;
    void TouchUp() override;

    /// From here to the matching release, its setters only note what they would redraw; the last release redraws
    /// that, each part once. `PanelRedrawsHeld` pairs them.
    void HoldRedraws() { ++m_redrawHolds; }
    void ReleaseRedraws();

    /// Whether a screen point lies inside its shape.
    bool OverlapsPoint(Vec2 point) const;
    /// Raises OnPicked, unless it is locked.
    void Pick(JournalState* state);
    /// Pops in the stickers that are waiting, claims them in the save game, and gives the seconds that takes.
    float ResolveAnimations();

protected:
    explicit Panel(std::string_view elementName);

    /// The preview's address, from the world's letter, the level's code and a suffix.
    virtual std::string_view ImageFormatString() const { return "previews/SP_Preview_World{0}.png[{1}{2}]"; }
    virtual void UpdateNumber();
    void ShowCaption(std::string text);

private:
    static constexpr int SLOT_COUNT = 3;

    struct StickerSlot {
        Ref<Element> element;
        UIAbsolutePosition position;
        float rotation = 0;
    };

    static void DescribeArrangement(Type<Panel>& type);
    static void DescribeNavigation(Type<Panel>& type);

    using Update = void (Panel::*)();

    template <class T> void Change(T& field, T value, Update update) {
        field = std::move(value);
        Redraw(update);
    }
    /// At once, unless redraws are held.
    void Redraw(Update update);

    void OnInit() override;
    void OnAttach() override;
    void OnDetach() override { StopIdleShake(); }

    bool ShowsInColor() const { return m_isUnlocked && m_stickerCount > 0; }
    /// The scale that makes a part read the right way round.
    Vec2 Upright() const { return {m_isFlipped ? -1 : 1, 1}; }
    Ref<Sprite> LoadPreview() const;

    void UpdateData();
    void UpdateBackground();
    void UpdateBorder();
    void UpdateIcon();
    void UpdateItem();
    void UpdateSticker();
    void UpdateStickerPositions();
    void UpdateKeyPosition();
    void UpdateBonus();

    void UpdateSelection();
    void UpdateDisabled();
    void Lift(bool lifted);
    void StartPulsing();
    void StopPulsing();
    void PulseBonus();
    void UpdateIdleShake();
    void StopIdleShake();
    void IdleShake();

    Ref<Element> m_refBackgroundMask = Part("BackgroundMask");
    Ref<Element> m_refBackgroundImage = Part("BackgroundImage");
    Ref<Element> m_refBorder = Part("Border");
    Ref<Element> m_refIcon = Part("Icon");
    Ref<Element> m_refBonus = Part("Bonus");
    Ref<Label> m_refBonusNumbers = Part<Label>("BonusNumbers");
    Ref<Element> m_refBonusSticker = Part("BonusSticker");
    Ref<Element> m_refItemMask = Part("ItemMask");
    Ref<Element> m_refItem = Part("ObjectImage");
    Ref<Label> m_refNumber = Part<Label>("Number");
    Ref<Key> m_refKey = Part<Key>("Key");
    Ref<Selection> m_refSelection = Part<Selection>("Selection");
    std::array<StickerSlot, SLOT_COUNT> m_slots{{{Part("Sticker1"), {Corner::BottomLeft, 270, 180}},
                                                 {Part("Sticker2"), {Corner::BottomLeft, 320, 250}},
                                                 {Part("Sticker3"), {Corner::BottomLeft, 230, 260}}}};
    Ref<VectorImage> m_maskImage;

    ORM::PageLayout m_pageLayout = ORM::PageLayout::A4;
    SelectionStyle m_selectionStyle = SelectionStyle::C1;
    int m_panelIndex = 0;
    bool m_isFlipped = false;
    bool m_isInBackground = false;
    UIAbsolutePosition m_labelPosition{Corner::TopLeft, 23, 20};
    float m_iconPositionLeft = 62;
    float m_iconPositionTop = 49;
    float m_iconRotation = 0;
    float m_bonusPositionLeft = 62;
    float m_bonusPositionTop = 49;
    float m_bonusRotation = 0;
    float m_objectImagePosition = 60;
    float m_objectImageScale = 0.6f;
    float m_objectMaskRotation = 0;
    Vec2 m_objectMaskRotationOffset{0};
    UIAbsolutePosition m_keyPosition{Corner::BottomRight, -80, -14};
    int m_navigationIndexL = 0;
    int m_navigationIndexR = 0;
    Vec4 m_navigation{1, -1, -1, 1};
    Vec4 m_navigationFlipped{1, -1, -1, 1};

    char m_worldLetter = 'A';
    char m_worldLetterNeeded = 'A';
    int m_backgroundIndex = 1;
    std::string m_levelRef = "A01";
    int m_levelId = 11;
    int m_levelNumber = 0;
    bool m_isUnlocked = false;
    bool m_isSecret = false;
    bool m_isBonus = false;
    int m_stickerCount = 0;
    int m_stickerClaimedCount = 0;
    int m_stickersNeeded = 0;

    bool m_isSelected = false;
    bool m_isIdleShaking = false;
    int m_redrawHolds = 0;
    /// What its setters asked to redraw while redraws were held, each once.
    std::vector<Update> m_pendingRedraws;
    std::optional<ScheduledItem> m_scheduler;
    std::optional<ScheduledItem> m_idleShakeScheduler;
    Tween m_idleShakeTween;
};

} // namespace Tovemark::Games::Brantlow::UI
