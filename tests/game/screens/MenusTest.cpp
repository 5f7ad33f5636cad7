/*
 * Plays the main menu, settings, pause menu and a few dialogs the way a player does, with key
 * presses and clicks, then checks the focus, the game state, the saved values and the layout. A
 * test either loads the MainMenu scene or spawns a screen from YAML and applies the game state it
 * needs. Simulated time has to run between an input and a check wherever a screen opens, closes or
 * loads. The fixture points m_root at the root of the whole panel, so the caption check covers
 * whichever screens are showing.
 */
#include "engine/audio/Audio.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/paint/Painter.h"
#include "game/model/GameModeState.h"
#include "game/save/SaveGameEvents.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/screens/menu/LanguageSelect.h"
#include "game/screens/menu/PauseMenu.h"
#include "game/ui/GameUiTest.h"
#include "game/ui/MenuCameraController.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/forms/FormCheckbox.h"
#include "game/ui/forms/FormKeybinder.h"

#include <set>

namespace Tovemark::Games::Brantlow::UI {
namespace {

class MenusTest : public GameUiTest {
protected:
    MenusTest() { m_root = &UiPanel::Screen().Root(); }

    static void LoadMenu() {
        // The load is a task, so the menu is only used after 0.3 seconds have run. The local keeps
        // the task object alive over that time.
        const Task<> load = Scenes::Load("MainMenu");
        RunSeconds(0.3);
    }

    // Needs the main menu to be the open screen, because Q opens the settings only from there; in
    // the reset dialog the same key confirms. The half second lets the settings open before the
    // tab button is clicked.
    void OpenTab(std::string_view name) {
        Press("<Keyboard>/q");
        RunSeconds(0.5);
        Click(Get(Format("TabButton{0}", name)));
    }

    // Something must hold the focus when this is called, since the current element is dereferenced
    // directly.
    static std::string Focused() { return UIInputManager::CurrentFocusedElement()->Name(); }

    // Puts the game into a Hermes run before the pause menu is spawned. After that a test opens or
    // closes the menu just by applying a state.
    Ref<PauseMenu> SpawnPauseMenu() {
        GameStateCore::RequestSettingGameMode({}, GameMode::Hermes);
        ApplyState({}, GameState::GameScene);
        const Ref<PauseMenu> menu = Spawn("use: ui/screens/PauseMenu.yaml")->GetComponent<PauseMenu>();
        // PauseMenu opens the menu and every other state closes it. The handler captures its own
        // copy of the reference, so it does not depend on the caller keeping the returned one.
        GameStateCore::OnGameStateChanged +=
            [menu](const Sender&, GameState state) { state == GameState::PauseMenu ? menu->Open() : menu->Close(); };
        return menu;
    }

    /// Every caption on screen, at its natural width, fits the button it is drawn on: a wider one stretches the button
    /// and crowds the ends of its art.
    void ExpectCaptionsFit(const Locale& locale) {
        // Works in two passes: all labels are restyled first, one layout runs, and only then are
        // they measured. Measuring in the first loop would read widths from before the style
        // change.
        std::vector<std::pair<Ref<ButtonElement>, Ref<Label>>> captions;
        for (const Ref<ButtonElement>& button : m_root->FindAll<ButtonElement>()) {
            const Ref<Label> text = button->Find<Label>("Text");
            // Buttons with no caption, an empty one or no laid-out width are skipped, so a closed
            // screen adds nothing here. The tests look into m_measured afterwards to be sure that
            // the buttons they care about were really reached.
            if (text && !text->Text().empty() && button->Layout().width > 0) {
                // FlexStart keeps the label from being stretched by its parent, so its layout
                // width becomes that of the text itself.
                text->SetStyle(Style::AlignSelf, AlignStyle::FlexStart);
                captions.emplace_back(button, text);
            }
        }
        RunFrames();
        for (const auto& [button, text] : captions) {
            const ComputedStyle& style = button->Resolved();
            // The styled width is used rather than the laid-out one, because a button of automatic
            // width grows with its caption and would then seem to fit. For such a button the
            // minimum width counts as the drawn size.
            const float drawnWidth = style.width.isAuto ? style.minWidth.pixels : style.width.pixels;
            const Ref<Element> root = button->Find("Root");
            // What the root's content box leaves over is the space that both sides take away from
            // the caption.
            const float padding = root->Layout().width - root->ContentBox().width;
            // One pixel is allowed for rounding. With a drawn width of 200 and a padding of 40, a
            // caption of 161 still passes and one of 162 fails.
            EXPECT_LE(text->Layout().width + padding, drawnWidth + 1)
                << locale.Code() << ": " << button->Name() << " \"" << text->Text() << '"';
            // The alignment goes back to Auto, and the frame run after the loop lays the labels
            // out again, so that later clicks meet the normal layout.
            text->SetStyle(Style::AlignSelf, AlignStyle::Auto);
            m_measured.insert(button->Name());
        }
        RunFrames();
    }

    // Collects button names over all calls within a test, so one measurement in one language is
    // enough for a name to be present.
    std::set<std::string> m_measured;
};

TEST_F(MenusTest, EveryStopOfTheMainMenuShowsAndCreditsLeaveTheTimedMode) {
    // Starting in Hermes makes the final check for Adventure meaningful: only a change of mode by
    // the credits can satisfy it.
    GameStateCore::RequestSettingGameMode({}, GameMode::Hermes);
    LoadMenu();
    // The first Up goes from the initial focus to ButtonQuit and the second to ButtonCredits,
    // which leaves the credits focused for the Enter below.
    for (const char* name : {"ButtonQuit", "ButtonCredits"}) {
        Press("<Keyboard>/upArrow");
        EXPECT_EQ(Focused(), name);
        EXPECT_TRUE(Get(name)->Layout().height > 0);
    }
    Press("<Keyboard>/enter");
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
    EXPECT_EQ(GameStateCore::CurrentGameMode(), GameMode::Adventure);
    EXPECT_TRUE(LevelState::IsCreditsLevel());
}

TEST_F(MenusTest, OneScreenAtATimeFacesThePlayerAndTheMenuRemembersTheWayBack) {
    LoadMenu();
    const Ref<Transform> camera = CameraController::Instance()->transform();
    // Joins the names of all open menus into one string, so two screens open at once give a longer
    // text and fail the comparison, just as a missing one does.
    const auto shown = [&] {
        std::string open;
        for (const Ref<BaseMenu>& screen : Scenes::FindAll<BaseMenu>()) {
            const BaseMenu& menu = *screen;
            open += menu.IsOpen() ? ShortTypeName(typeid(menu)) : "";
        }
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // 0.999 allows about 5 degrees. The absolute value is needed because a quaternion and its
        // negative describe the same rotation.
        const bool facesSettings = std::abs(glm::dot(camera->LocalRotation(), FromEuler({-90, 140, 0}))) > 0.999f;
        return open + (facesSettings ? " facing the settings" : "");
    };
    EXPECT_EQ(shown(), "MenuScreen");
    Press("<Keyboard>/q");
    RunSeconds(1);
    EXPECT_EQ(shown(), "SettingsGroup facing the settings");
    Press("<Keyboard>/escape");
    RunSeconds(1);
    EXPECT_EQ(shown(), "MenuScreen");
    // The settings were opened by key, not through their button, yet coming back puts the focus on
    // ButtonSettings. The next Down then starts from there.
    EXPECT_EQ(Focused(), "ButtonSettings");
    Press("<Keyboard>/downArrow");
    EXPECT_EQ(Focused(), "ButtonPlay");
    ApplyState({}, GameState::LevelLoading);
    RunFrames();
    // An empty string means both that no menu is open and that the camera does not face the
    // settings.
    EXPECT_EQ(shown(), "");
}

TEST_F(MenusTest, TimedModeStaysUnlockedThoughTheRecordsChangeDuringItsCelebration) {
    // Meets the unlock condition before the menu loads. The button nevertheless starts out locked
    // and opens during the next two seconds.
    LevelData::GetLevelById(TimedChapter().UnlockLevel()->Id(), true)->SetTaskOneCompleted(true);
    LoadMenu();
    const Ref<ButtonElement> button = Get<ButtonElement>("ButtonGameMode");
    EXPECT_TRUE(button->Locked());
    RunSeconds(2);
    EXPECT_FALSE(button->Locked());
    // Announces changed level records shortly after the button has unlocked. The five seconds that
    // follow give a wrong relock time to show itself.
    SaveGameEvents::InvokeEvent(SaveGameOption::Levels);
    RunSeconds(5);
    EXPECT_TRUE(SaveGame::Stats()->IsGameModeUnlocked());
    EXPECT_FALSE(button->Locked());
}

TEST_F(MenusTest, VolumesApplyAtOnceAndQualityWhenItsTabCloses) {
    LoadMenu();
    OpenTab("Music");
    Click(Get("MasterVolumeSlider")->Find("VolumeSlider"));
    EXPECT_NEAR(SaveGame::Settings()->MasterVolume(), 0.7404, 0.002);
    // Compared without a tolerance, because the audio parameter must receive the very value that
    // was saved, with no further step by the player.
    EXPECT_EQ(Audio::GlobalParameter("MasterVolume"), SaveGame::Settings()->MasterVolume());

    // The shoulder button moves on from Music to the tab with the quality choice.
    Press("<Gamepad>/rightShoulder");
    Click(Get("QualityChoice")->Find("Option0"));
    // The click on Option0 has not been saved yet, so the old Medium still stands. Escape closes
    // the tab, and only then do the saved quality and the graphics level change together.
    EXPECT_EQ(SaveGame::Settings()->Quality(), Quality::Medium);
    Press("<Keyboard>/escape");
    EXPECT_EQ(SaveGame::Settings()->Quality(), Quality::Low);
    EXPECT_EQ(Graphics::QualityLevel(), 0);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(MenusTest, TheKeyboardAloneTurnsEverySettingsTab) {
    LoadMenu();
    Press("<Keyboard>/q");
    RunSeconds(0.5);
    // Lists all tabs that carry the active class, so a tab left highlighted beside the new one
    // would show up as a second name.
    const auto active = [this] {
        std::string tabs;
        for (const char* name : {"Music", "Graphics", "Locale", "Misc", "Keymapping"}) {
            tabs += Get(Format("TabButton{0}", name))->HasClass("settings__tab--active") ? name : "";
        }
        return tabs;
    };
    // Starts from Music, which is open first. Keymapping is listed twice because Page Down on the
    // last tab must stay there and not wrap round to Music.
    for (const char* tab : {"Graphics", "Locale", "Misc", "Keymapping", "Keymapping"}) {
        Press("<Keyboard>/pageDown");
        EXPECT_EQ(active(), tab);
    }
    Press("<Keyboard>/pageUp");
    EXPECT_EQ(active(), "Misc");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::Settings);
}

TEST_F(MenusTest, TheSettingsReopenOnTheirLastTabAtItsFirstRow) {
    LoadMenu();
    OpenTab("Misc");
    // Moves the focus off the first row, so that finding RumbleToggle focused after reopening
    // shows that the row was reset while the tab was kept.
    Press("<Keyboard>/downArrow");
    EXPECT_EQ(Focused(), "GuidelineToggle");
    Press("<Keyboard>/escape");
    RunSeconds(0.5);
    Press("<Keyboard>/q");
    RunSeconds(0.5);
    EXPECT_TRUE(Get("TabButtonMisc")->HasClass("settings__tab--active"));
    EXPECT_EQ(Focused(), "RumbleToggle");
    EXPECT_EQ(Get("TabMusic")->Resolved().display, DisplayStyle::None);
}

TEST_F(MenusTest, TheBusiestScreenStaysWithinFortyDrawCalls) {
    // Unlocks and completes the eight levels 21 to 28, so that the screen behind ButtonPlay has as
    // much as possible of them to draw.
    for (int id = 21; id <= 28; ++id) {
        LevelData::GetLevelById(id, true)->SetIsUnlocked(true);
        LevelData::GetLevelById(id)->SetTaskOneCompleted(true);
    }
    LoadMenu();
    Click(Get("ButtonPlay"));
    RunSeconds(8);
    UiMesh mesh;
    Painter::Paint(UiPanel::Screen(), 1, mesh);
    // The lower bound keeps a nearly empty screen from passing: 9 to 40 batches are accepted.
    EXPECT_THAT(mesh.batches.size(), testing::AllOf(testing::Gt(8u), testing::Le(40u)));
}

TEST_F(MenusTest, RebindingShootChangesTheKeyboardsBindingAndShowsAfterAReload) {
    LoadMenu();
    OpenTab("Keymapping");
    Press("<Keyboard>/downArrow");
    Press("<Keyboard>/downArrow");
    EXPECT_EQ(Get<FormKeybinder>("BindShoot")->Value(), "Space");
    // Enter starts waiting for a key, and Escape gives up only that wait, which is why the state
    // must still be Settings. The second Enter waits again and takes K.
    Press("<Keyboard>/enter");
    Press("<Keyboard>/escape");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::Settings);
    Press("<Keyboard>/enter");
    Press("<Keyboard>/k");

    // Clears the overrides held by the input actions, so that the K shown after the reload must
    // come from what was saved.
    FormKeybinder::InputActions()->RemoveAllBindingOverrides();
    LoadMenu();
    EXPECT_EQ(Get("BindShoot")->Find<Label>("MappingText")->Text(), "K");
    // The first binding of the action has no override, so the new key was stored on another one.
    EXPECT_FALSE(Get<FormKeybinder>("BindShoot")->InputAction()->Bindings()[0].overridePath);

    OpenTab("Keymapping");
    // From Keymapping the right shoulder leads to Misc, whereas Page Down on the keyboard stays on
    // that tab.
    Press("<Gamepad>/rightShoulder");
    EXPECT_TRUE(Get("TabButtonMisc")->HasClass("settings__tab--active"));
}

TEST_F(MenusTest, TheStatisticsRowComesAndGoesWithTheLanguage) {
    LoadMenu();
    OpenTab("Locale");
    // German comes first and English second, so the row has to disappear and then return within
    // one visit to the settings.
    for (const auto& [button, isOffered] : {std::pair("ButtonLangDE", false), std::pair("ButtonLangEN", true)}) {
        // The previous pass ended on Misc, so the language tab has to be brought back before its
        // buttons can be clicked.
        Click(Get("TabButtonLocale"));
        Click(Get(button));
        EXPECT_TRUE(Get<ButtonElement>(button)->IsSelected());
        Click(Get("TabButtonMisc"));
        EXPECT_EQ(Get<FormCheckbox>("StatisticsToggle")->IsVisible(), isOffered);
        // Up from the newly opened tab reaches StatisticsToggle when it is offered and
        // ShoeHUDToggle otherwise, which shows that the focus skips the hidden row.
        Press("<Keyboard>/upArrow");
        EXPECT_EQ(Focused(), isOffered ? "StatisticsToggle" : "ShoeHUDToggle");
    }
}

TEST_F(MenusTest, EveryCaptionOfTheMenuTheSettingsAndTheResetDialogFitsItsButtonInEveryLanguage) {
    LoadMenu();
    for (const Ref<Locale>& locale : LocalizationManager::Locales()) {
        LocalizationManager::SetCurrentLocale(locale);
        // Gives the captions a frame to take on the new language before they are measured.
        RunFrames();
        ExpectCaptionsFit(*locale);
        OpenTab("Music");
        ExpectCaptionsFit(*locale);
        Click(Get("ResetGameButton"));
        RunSeconds(0.4);
        ExpectCaptionsFit(*locale);
        // Answering No leaves the save alone, and the Escape below returns to the main menu. Each
        // pass must end there, since OpenTab begins the next one with Q.
        Click(Get("No"));
        RunSeconds(0.3);
        Press("<Keyboard>/escape");
        RunSeconds(0.5);
    }
    // Names buttons from the menu, the settings and the dialog, so the test cannot pass by having
    // measured nothing on one of them.
    for (const char* name : {"ButtonPlay", "ButtonCredits", "BackButton", "ResetGameButton", "Yes", "No"}) {
        EXPECT_TRUE(m_measured.contains(name)) << name;
    }
}

TEST_F(MenusTest, ResetNeedsAYesAndThenStartsTheAdventure) {
    // Hermes and a count of 5 are values that a reset has to change, so both the refusal and the
    // later reset can be told apart.
    GameStateCore::RequestSettingGameMode({}, GameMode::Hermes);
    SaveGame::Stats()->SetTotalShoeCount(5);
    LoadMenu();
    OpenTab("Misc");
    Press("<Keyboard>/e");
    // Escape dismisses just the dialog: the settings stay open and the count stays at 5.
    Press("<Keyboard>/escape");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::Settings);
    EXPECT_EQ(SaveGame::Stats()->TotalShoeCount(), 5);

    Press("<Keyboard>/e");
    // With the dialog open, Q means yes. The reset clears the count and goes straight into the
    // game scene.
    Press("<Keyboard>/q");
    EXPECT_EQ(SaveGame::Stats()->TotalShoeCount(), 0);
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
    EXPECT_EQ(GameStateCore::CurrentGameMode(), GameMode::Adventure);
    EXPECT_TRUE(LevelData::GetLevelById(LevelState::FIRST_LEVEL_ID)->IsUnlocked());
}

TEST_F(MenusTest, EveryCaptionOfThePauseMenuFitsItsButtonInEveryLanguage) {
    SpawnPauseMenu();
    ApplyState({}, GameState::PauseMenu);
    // Lets the menu finish opening, because buttons without a laid-out width would be skipped by
    // the measurement.
    RunSeconds(1);
    for (const Ref<Locale>& locale : LocalizationManager::Locales()) {
        LocalizationManager::SetCurrentLocale(locale);
        RunFrames();
        ExpectCaptionsFit(*locale);
    }
    for (const char* name : {"ButtonContinue", "ButtonBackToMap", "ButtonBackToMenu"}) {
        EXPECT_TRUE(m_measured.contains(name)) << name;
    }
}

TEST_F(MenusTest, PausingAgainAtOnceStillLetsTheRunClockGoOn) {
    SpawnPauseMenu();
    // Pauses, resumes and pauses again with only two frames in between. The second that follows
    // lets anything still pending from the first closing take effect before the clock is checked.
    ApplyState({}, GameState::PauseMenu);
    ApplyState({}, GameState::GameScene);
    RunFrames(2);
    ApplyState({}, GameState::PauseMenu);
    RunSeconds(1);
    EXPECT_TRUE(GameModeState::IsPaused());
    Press("<Keyboard>/escape");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::GameScene);
    // A pause left over from the quick reopening would keep the clock stopped here, although the
    // game scene is back.
    EXPECT_FALSE(GameModeState::IsPaused());
}

TEST_F(MenusTest, RestartRunIsLockedWhileAReplayWouldBeRefused) {
    SpawnPauseMenu();
    LevelState::SetCurrentLevelIndex(24);
    // The level has only just started when the game is paused, and at that moment the restart is
    // locked.
    LevelState::StartLevel(0);
    ApplyState({}, GameState::PauseMenu);
    EXPECT_TRUE(Get<ButtonElement>("ButtonRestartRun")->Locked());

    ApplyState({}, GameState::GameScene);
    // After 1.1 seconds of play the restart is accepted: Down and Enter take the run from level 24
    // back to the first level.
    RunSeconds(1.1);
    ApplyState({}, GameState::PauseMenu);
    RunSeconds(0.2);
    Press("<Keyboard>/downArrow");
    Press("<Keyboard>/enter");
    EXPECT_EQ(LevelState::CurrentLevelIndex(), LevelState::FIRST_LEVEL_ID);
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::GameScene);
}

TEST_F(MenusTest, ALevelOpensTheCallToActionWhoseLastButtonLeadsBack) {
    ApplyState({}, GameState::ScoreState);
    Spawn("{components: [HUDManager], children: [use: ui/screens/WishlistDialog.yaml]}");
    // An unknown name only logs a warning. The component below has no name set and falls back to
    // WishlistDialog, the one the missing-HUD error in the next test mentions.
    Spawn("components: [OpenUIOnActivate: {m_uiName: Shop}]");
    EXPECT_THAT(m_log.Warnings(), testing::Contains("UI with name Shop not recognized."));
    Spawn("components: [OpenUIOnActivate]");
    RunSeconds(0.2);
    EXPECT_EQ(Get("QuitLabel")->Find<Label>()->Text(), "Back");
    Click(Get("QuitButton"));
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::LevelSelect);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(MenusTest, ACallToActionWithoutAHudAndATouchOverlayWithoutItsActionsNameWhatTheyLack) {
    using namespace testing;
    // An input asset with no action maps at all, so the overlay's lookup of GameplayTouch must
    // fail.
    AddAsset("NoTouch.inputactions", R"({"version": 1, "name": "NoTouch", "maps": [], "controlSchemes": []})");
    Spawn("{name: Call, components: [OpenUIOnActivate]}");
    Spawn("{name: Touch, components: [ScreenDocument: {source: ui/hud/TouchOverlay.xml}, "
          "TouchOverlay: {inputActionAsset: NoTouch.inputactions}]}");
    // One fault is expected from each of the two spawned objects.
    m_expectedFaults = 2;
    EXPECT_THAT(m_log.Errors(),
                IsSupersetOf({HasSubstr("OpenUIOnActivate on Call: there is no HUDManager in the scene to open "
                                        "WishlistDialog"),
                              HasSubstr("TouchOverlay on Touch: the input asset NoTouch has no action map "
                                        "'GameplayTouch' with an action 'Touch'")}));
    // The list above tolerates further errors, so this rules out one kind: the components must not
    // go on to use a target that is gone.
    EXPECT_THAT(m_log.Errors(), Each(Not(HasSubstr("target has been destroyed"))));
}

TEST_F(MenusTest, LanguageListChoosesOnceAndCopesWithNoLanguages) {
    ApplyState({}, GameState::HowTo);
    Spawn("use: ui/screens/LanguageSelect.yaml")->GetComponent<LanguageSelect>()->Open();
    RunSeconds(0.2);
    // The second Down and Enter arrive after a language has been chosen and must not choose
    // another or disturb the change to the main menu.
    for (const char* key : {"downArrow", "enter", "downArrow", "enter"}) {
        Press(Format("<Keyboard>/{0}", key));
    }
    EXPECT_EQ(LocalizationManager::CurrentLocale()->Code(), "de");
    EXPECT_EQ(GameStateCore::CurrentState(), GameState::MainMenu);

    // This screen has no source document and so no language entries. The key press is itself the
    // check, as it has to get through with nothing to move to.
    Spawn("components: [ScreenDocument, LanguageSelect]")->GetComponent<LanguageSelect>()->Open();
    RunSeconds(0.2);
    Press("<Keyboard>/downArrow");
}

TEST_F(MenusTest, UprightTheTitleShowsTheSwingBetweenTheLogoAndTheButtons) {
    // The window is turned upright before the menu loads, so camera and layout start out with
    // these proportions.
    Window::Open("upright", Int2(1080, 1920));
    LoadMenu();
    const float fieldOfView = CameraController::Instance()->GetComponent<Engine::Camera>()->FieldOfView();
    // The tangent of half the vertical angle times the aspect ratio gives the horizontal half
    // view. It must equal that of a 40 degree camera at 4:3, about 0.485, which at 1080 by 1920
    // needs a vertical angle of roughly 82 degrees.
    EXPECT_NEAR(std::tan(glm::radians(fieldOfView / 2)) * 1080 / 1920, std::tan(glm::radians(20.f)) * 4 / 3, 1e-4f);
    const Rect logo = Get("Logo")->PanelBounds();
    const Rect play = Get("ButtonPlay")->PanelBounds();
    // Positions grow downwards: the logo starts below the gear button, more than 600 units stay
    // free between the logo and ButtonPlay, and ButtonCredits ends above the lower edge.
    EXPECT_GT(logo.y, Get("GearButton")->PanelBounds().Max().y);
    EXPECT_GT(play.y - logo.Max().y, 600);
    EXPECT_LT(Get("ButtonCredits")->PanelBounds().Max().y, 1920);
}

} // namespace
} // namespace Tovemark::Games::Brantlow::UI
