/*
 * Shows small pieces of screen markup, plays a user's keys, clicks and touches on them, and checks
 * what the controls raise, display or ignore. Get finds an element by its name attribute. Handlers
 * append to a local string or list, so one comparison covers both the order and the number of
 * reactions, and std::exchange empties the log between phases. InlineStyle reads what was set on
 * the element itself, Resolved the value in force after the style sheets.
 */
#include "game/save/SaveGame.h"
#include "game/ui/ElementExtensions.h"
#include "game/ui/GameUiTest.h"
#include "game/ui/Modal.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/controls/ButtonElement.h"
#include "game/ui/controls/ImageButton.h"
#include "game/ui/forms/FormCheckbox.h"
#include "game/ui/forms/FormChoice.h"
#include "game/ui/forms/FormSlider.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

using ControlsTest = GameUiTest;
using testing::ElementsAre;

TEST_F(ControlsTest, TextButtonAnswersItsFocusOrHotKeyUnlessLockedOrDetached) {
    Show(
        "<ButtonElement name='a' show-key-only-on-focus='true'/><ButtonElement name='b' show-key-only-on-focus='true'/>"
        "<ButtonElement name='hot' input-type='Option' is-visible='false'/>");
    std::string heard;
    ButtonElement::OnButtonPressed += [&](const Sender& sender, InputType) { heard += sender.As<Element>()->Name(); };

    Get<ButtonElement>("a")->Focus();
    Get<ButtonElement>("b")->Focus();
    EXPECT_FALSE(Get("a")->HasClass("btn--focused"));
    Press("<Keyboard>/enter");
    Press("<Keyboard>/q");
    Click(Get("a"));
    // Enter goes to b, which took the focus from a; Q reaches hot through its input type although
    // it is invisible; the click presses a without any focus call. Together that is b, hot, a.
    EXPECT_EQ(std::exchange(heard, {}), "bhota");

    // Game time stands still, so the debounce never runs out.
    Time::SetScale(0);
    Press("<Keyboard>/enter");
    Press("<Keyboard>/enter");
    // A locked button swallows its click.
    Get<ButtonElement>("a")->SetLocked(true);
    Click(Get("a"));
    Get<ButtonElement>("hot")->Click();
    // Three frames are too few for the press to be reported. Once detached, the button must drop
    // it, and the 0.3 s that follow would reveal a late one.
    RunFrames(3);
    Get("hot")->RemoveFromParent();
    RunSeconds(0.3);
    EXPECT_EQ(heard, "b");
}

TEST_F(ControlsTest, CaptionsFollowTheLocaleAndALockedButtonSaysWhyWhileFocused) {
    Show("<ButtonElement name='a' text-key='Button_Play' unlock-text-key='Menu_GameModeLocked' locked='true'/>"
         "<LocalizedLabel name='b' value='Action_Back'/>");
    const Ref<ButtonElement> button = Get<ButtonElement>("a");
    // Fills the two placeholders of the unlock text, which replaces the caption only while the
    // locked button has the focus.
    button->SetUnlockTextParams({2, 7});
    button->Focus();
    EXPECT_EQ(button->Find<Label>()->Text(), "Win 2 of 7 levels");
    button->Blur();
    LocalizationManager::SetLocale("de");
    // The new language reaches the captions and the locale class within a frame, with no call on
    // the controls themselves.
    RunFrames();
    EXPECT_EQ(button->Find<Label>()->Text(), "Spielen");
    EXPECT_TRUE(button->HasClass("locale--de") && !button->HasClass("locale--en"));
    const Ref<Label> label = Get("b")->Find<Label>();
    EXPECT_EQ(label->Text(), "Zurück");
    EXPECT_EQ(label->Resolved().fontSize, 45);
    EXPECT_EQ(label->Resolved().textShadow.offset, Vec2(4));
}

TEST_F(ControlsTest, GlyphsFollowTheInputModeAndAHiddenGlyphPressesNothing) {
    Show("<ImageButton name='a' show-key-in-controller-mode='false'/><Key name='key' input-type='Cancel'/>");
    int presses = 0;
    Get<ImageButton>("a")->OnPress += [&] { ++presses; };
    const auto glyph = [&] { return Get("key")->Child(0)->Resolved().backgroundImage; };
    // One key press does two jobs: it puts the input mode on the keyboard, which decides the
    // glyph, and it presses the image button.
    Press("<Keyboard>/enter");
    EXPECT_EQ(glyph(), Assets::Load<Asset>("ui[Key_Cancel_Keyboard]"));
    Press("<Gamepad>/buttonSouth");
    EXPECT_EQ(glyph(), Assets::Load<Asset>("ui[Key_Cancel_XBox]"));
    // Only Enter counted. The pad's button changes the mode to one in which this button's key is
    // hidden, and a hidden key must not press.
    EXPECT_EQ(presses, 1);

    for (const char* mode : {"Keyboard", "XBox", "Switch", "PS4", "PS4JA"}) {
        // Walks the enum by number, so a value added between Submit and Shoot needs a sprite for
        // each of the five modes, named after the enumerator.
        for (int type = int(InputType::Submit); type <= int(InputType::Shoot); ++type) {
            EXPECT_TRUE(Assets::Load<Asset>(Format("ui[Key_{0}_{1}]", InputType(type), mode))) << mode << type;
        }
    }
}

TEST_F(ControlsTest, LabelsLetterTheGamesWayAndKeepTheirTableOrKey) {
    Show("<LocalizedLabel name='label' value='LevelSelect_Shoes'/>");
    const Ref<LocalizedLabel> label = Get<LocalizedLabel>("label");
    const Ref<Label> text = label->Find<Label>();
    struct Case {
        int size;
        bool ignoreScaling, white, accent;
        float fontSize, shadow;
        Color colour, shadowColour;
    };
    const Color black = StyleHelper::BlackStyle, white = StyleHelper::WhiteStyle, accent = StyleHelper::AccentStyle;
    // The sizes fit a scale of 1.4 rounded to whole units: 32 gives 44.8, so 45, and 5 gives 7.
    // The shadow fits a tenth of the final size rounded down: 45 gives 4, 32 gives 3, 7 gives 0.
    // Accent beats white for the text, while the shadow depends on the white flag alone.
    for (const Case& each : std::vector<Case>{{32, false, false, false, 45, 4, black, white},
                                              {32, true, false, false, 32, 3, black, white},
                                              {5, false, false, false, 7, 0, black, white},
                                              {32, false, true, false, 45, 4, white, black},
                                              {32, false, true, true, 45, 4, accent, black},
                                              {32, false, false, true, 45, 4, accent, white}}) {
        // The same label is reused, so all four properties are set for each row; otherwise one
        // would carry over from the row before.
        label->SetTextSize(each.size);
        label->SetIgnoreScaling(each.ignoreScaling);
        label->SetColorWhite(each.white);
        label->SetColorAccent(each.accent);
        EXPECT_EQ(text->InlineStyle(Style::FontSize), each.fontSize) << each.size;
        EXPECT_EQ(text->InlineStyle(Style::Shadow)->offset, Vec2(each.shadow)) << each.size;
        EXPECT_EQ(text->InlineStyle(Style::Shadow)->color, each.shadowColour) << each.white << each.accent;
        EXPECT_EQ(text->InlineStyle(Style::TextColor), each.colour) << each.white << each.accent;
    }

    label->SetParams({7});
    EXPECT_EQ(text->Text(), "Shoes: 7");
    // Table and key are independent: changing either must leave the other as it was.
    label->SetTable("Elsewhere");
    EXPECT_EQ(label->Value(), "LevelSelect_Shoes");
    label->SetValue("Action_Back");
    EXPECT_EQ(label->Table(), "Elsewhere");
}

TEST_F(ControlsTest, KeysHideOnATouchscreenAndSitWhereTheyAreTold) {
    Show("<Key name='key' input-type='Cancel' allign-left='false'/>");
    const Ref<Key> key = Get<Key>("key");
    const Ref<Element> image = key->Child(0);
    EXPECT_TRUE(key->HasClass("key--right"));
    key->SetAllignLeft(true);
    EXPECT_FALSE(key->HasClass("key--right"));

    Touch(0, TouchPhase::Began, {900, 900});
    Touch(0, TouchPhase::Ended, {900, 900});
    // The checks below hold only in touch mode, which the finger's touch switches on, so the test
    // stops here if it did not.
    ASSERT_EQ(ControllerManager::InputMode(), InputMode::Touch);
    EXPECT_EQ(image->InlineStyle(Style::Display), DisplayStyle::None);
    // No glyph on a touchscreen: the sheet's own look is left, not an empty one.
    EXPECT_FALSE(image->InlineStyle(Style::BackgroundImage));
    // Any other device brings the key back, so the inline display has to be set again and not just
    // left at None.
    Press("<Gamepad>/buttonSouth");
    EXPECT_EQ(image->InlineStyle(Style::Display), DisplayStyle::Flex);
    EXPECT_EQ(image->Resolved().backgroundImage, Assets::Load<Asset>("ui[Key_Cancel_XBox]"));
}

TEST_F(ControlsTest, ABlockedCheckboxAndASelectAtItsEndsIgnoreThePlayer) {
    Show("<Checkbox name='box'/><Element style='height: 200px'/>"
         "<Select name='select' enum-type='WindowResolution' value='1'/>");
    const Ref<Checkbox> box = Get<Checkbox>("box");
    std::vector<bool> toggles;
    box->OnChange += [&](bool checked) { toggles.push_back(checked); };
    const auto background = [&] { return box->Find("Background")->InlineStyle(Style::BackgroundImage); };

    // Nothing has the focus yet, so Enter must not reach the box. The click then both ticks and
    // selects it, and the next Enter unticks it.
    Press("<Keyboard>/enter");
    EXPECT_TRUE(toggles.empty());
    Click(box);
    EXPECT_EQ(background(), UiSprite("Settings_Checkedbox_Selected"));
    Press("<Keyboard>/enter");
    box->SetIsBlocked(true);
    Press("<Keyboard>/enter");
    Click(box);
    // Code may still change a blocked box, but without raising OnChange: the tick shows while the
    // list of toggles keeps its two entries.
    box->SetIsChecked(true);
    EXPECT_THAT(toggles, ElementsAre(true, false));
    EXPECT_EQ(box->Find("Checkmark")->InlineStyle(Style::Display), DisplayStyle::Flex);
    Click(Get("select"));
    EXPECT_EQ(background(), UiSprite("Settings_Checkedbox"));

    const Ref<Select> select = Get<Select>("select");
    std::vector<int> steps;
    select->OnChange += [&](int value) { steps.push_back(value); };
    select->TakeFocus();
    // The value starts at 1, so the first press gives 0 and the other two find no previous option
    // and raise nothing.
    for (int press = 0; press < 3; ++press) {
        Press("<Keyboard>/leftArrow");
    }
    EXPECT_EQ(select->Find<Label>("TextPrev")->Text(), "");
    // The overload taking an int changes the value silently; the one taking the enum, used below,
    // raises OnChange. Dynamic is the last option, so the right arrow has nowhere to go.
    select->SetValue(int(WindowResolution::Dynamic));
    Press("<Keyboard>/rightArrow");
    EXPECT_EQ(select->Find<Label>("TextNext")->Text(), "");
    select->SetValue(WindowResolution::R1920x1080);
    EXPECT_THAT(steps, ElementsAre(0, int(WindowResolution::R1920x1080)));
}

TEST_F(ControlsTest, SelectionBlinksUnlessEffectsAreOffAndHidesOnlyInTheSettings) {
    Show("<Element name='TabMusic'><Selection name='hidden'/></Element><Element name='TabGraphics'/>"
         "<Element name='TabLocale'><Selection name='shown'/></Element>");
    // Same control, same focus: under TabMusic it stays invisible, under TabLocale it shows.
    Get<Selection>("hidden")->SetIsFocused(true);
    Get<Selection>("shown")->SetIsFocused(true);
    EXPECT_FALSE(Get<Selection>("hidden")->IsVisible());
    EXPECT_TRUE(Get<Selection>("shown")->IsVisible());

    Show("<Selection name='elsewhere' selection-style='C2'/>");
    Get<Selection>("elsewhere")->SetIsFocused(true);
    // The style C2 is split into a letter class and a digit class.
    EXPECT_THAT(Get("elsewhere")->Classes(), ElementsAre("selection", "selection--c", "selection--2"));
    EXPECT_TRUE(Get<Selection>("elsewhere")->IsVisible());
    // Samples the layer's opacity 12 frames apart, one blink. A blinking layer gives 0 and 1 in
    // either order, so the sum is 1 whatever the phase at the start; a steady, hidden one gives 0.
    const auto secondLayerOverTwoBlinks = [&] {
        float sum = 0;
        for (int blink = 0; blink < 2; ++blink) {
            RunFrames(12);
            sum += Get("FocusBg2")->Resolved().opacity;
        }
        return sum;
    };
    EXPECT_EQ(secondLayerOverTwoBlinks(), 1);
    SaveGame::Settings()->SetEffectMode(EffectMode::None);
    EXPECT_EQ(secondLayerOverTwoBlinks(), 0);
}

TEST_F(ControlsTest, OnlyTheFocusedRowTakesKeysAndEachChangeIsRaisedOnce) {
    Show("<FormCheckbox name='box'/><FormChoice name='choice' option0='Settings_Low' option1='Settings_High'/>"
         "<FormSelect name='select' enum-type='WindowResolution'/><FormSlider name='slider'/>");
    std::vector<std::string> heard;
    // The value is generic because the rows raise different types: a bool, an int or a float.
    const auto note = [&](const Sender& row, auto value) {
        heard.push_back(Format("{0} {1}", row.As<Element>()->Name(), value));
    };
    Get<FormCheckbox>("box")->OnChange += note;
    Get<FormChoice>("choice")->OnChange += note;
    Get<FormSelect>("select")->OnChange += note;
    Get<FormSlider>("slider")->OnChange += note;

    for (const Ref<FormElementBase>& row : m_root->FindAll<FormElementBase>()) {
        row->Focus();
        // The rows start at their lowest value, so left changes nothing, and each row ends up with
        // a single change from its three keys. An entry from another row would show that keys leak
        // past the focus.
        for (const char* key : {"leftArrow", "enter", "rightArrow"}) {
            Press(Format("<Keyboard>/{0}", key));
        }
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("box True", "choice 1", "select 1", "slider 0.1"));

    // Already true after the Enter above, so setting it again raises nothing. The two calls on the
    // choice yield one entry between them.
    Get<FormCheckbox>("box")->SetValue(true);
    Get<FormChoice>("choice")->SetValue(Quality(9));
    Get<FormChoice>("choice")->SetValue(Quality::Medium);
    Get<FormSlider>("slider")->SetValue(0.5f);
    EXPECT_THAT(heard, ElementsAre("choice 1", "slider 0.5"));
}

TEST_F(ControlsTest, EnumRowsOfferOnlyWhatCanBeShown) {
    // FormEnum knows the enum by its full dotted name. The short form, which Select accepts for
    // the same enum, leaves it without options, hence an index of -1, and an error in the log
    // instead of a crash.
    Show("<FormEnum name='a' enum-type='Tovemark.Games.Brantlow.ORM.WindowResolution'/>"
         "<FormEnum name='b' enum-type='WindowResolution'/><Select name='c' enum-type='Quality'/>");
    EXPECT_EQ(Get("a")->Find<Choice>()->Option(3), "1600 x 900");
    EXPECT_EQ(Get("b")->Find<Choice>()->MaxOptionIndex(), -1);
    EXPECT_FALSE(Get<Select>("c")->CurrentOption());
    EXPECT_THAT(m_log.Errors(), testing::IsSupersetOf({"FormEnum: Unsupported enum type 'WindowResolution'",
                                                       "Select: Unsupported enum type 'Quality'"}));
}

TEST_F(ControlsTest, BaseHidesInRealTimePadsAndSurvivesABrokenTemplate) {
    // Replaces the checkbox's template with an empty one. This has to come before Show, which
    // builds the control from it.
    AddAsset("ui/elements/Checkbox.xml", "<UI/>");
    Show("<SafeArea name='area' mode='Bottom' bottom-min='20' top-min='9'><Checkbox name='box'/></SafeArea>");
    EXPECT_EQ(Get("area")->Resolved().paddingBottom, Length(20));
    // The Bottom mode pads only the bottom edge, so the top minimum of 9 has no effect.
    EXPECT_EQ(Get("area")->Resolved().paddingTop, Length(0));

    const Ref<Checkbox> box = Get<Checkbox>("box");
    SetTransitionOpacity(*box, 1);
    // The later duration replaces the first. One callback has run by 0.25 s and both by 0.35 s,
    // which fits a 0.3 s fade in real time; a fade of 1 s would still be running.
    SetTransitionOpacity(*box, 0.3f);
    Time::SetScale(0);
    int calls = 0;
    box->Show([&] { ++calls; });
    box->Hide([&] { ++calls; });
    RunSeconds(0.25);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(ControlsTest, TheSubmitThatOpensADialogDoesNotPressItsHotKey) {
    const Ref<Element> root = Show("<ButtonElement name='ok'/>");
    const Ref<Modal<bool>> dialog = Scenes::FindFirst<ScreenDocument>()->sceneObject()->AddComponent<Modal<bool>>();
    std::vector<bool> results;
    // The first Enter both opens the dialog and reaches this button. IsInteractable must still be
    // false then, or the dialog would close in the same press.
    Get<ButtonElement>("ok")->OnPress += [&] { return dialog->IsInteractable() && dialog->Close(true); };
    UIInputManager::OnSubmit += [&](auto&&...) { dialog->Open([&](bool result) { results.push_back(result); }); };

    Press("<Keyboard>/enter");
    EXPECT_TRUE(dialog->IsOpen());
    // This Enter also runs the OnSubmit handler, which calls Open once more. The dialog must still
    // end up closed, with a single result.
    Press("<Keyboard>/enter");
    // False means there was nothing left to close.
    EXPECT_FALSE(dialog->Close());
    EXPECT_THAT(results, ElementsAre(true));
    RunSeconds(0.5);
    EXPECT_EQ(root->Resolved().display, DisplayStyle::None);
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
