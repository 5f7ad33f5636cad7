/*
 * Shows a picked level's tasks and records at one side of the screen and starts the level on
 * request. A pick leads to Open, which stores the level and its record, fills in the elements from
 * them and schedules the slide. Dismiss and OnPlay are two ways out; both set the interaction lock
 * before they raise a signal, and then close.
 */
#include "game/journal/LevelSelectDialog.h"

#include "game/content/LevelStore.h"
#include "game/journal/panel/Panel.h"
#include "game/model/GameStateCore.h"
#include "game/model/LevelState.h"
#include "game/ui/ElementExtensions.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

/// It jumps to its side of the screen, and slides in once that has been laid out.
constexpr float JUMP_SECONDS = 0.005f;
// Twice JUMP_SECONDS, so the jump is over before the slide begins.
constexpr float SLIDE_DELAY = 0.01f;
// Together with SLIDE_DELAY the opening takes 0.2 seconds.
constexpr float SLIDE_SECONDS = 0.19f;

} // namespace

void LevelSelectDialog::OnCreate() {
    Modal::OnCreate();
    m_backdrop = m_root->Find("LevelSelectBackdrop");
    m_wrapper = m_root->Find("LevelSelect");
    // A click beside the dialog does the same as the back button.
    m_backdrop->RegisterCallback<ClickEvent>(Bind(this, &LevelSelectDialog::OnBack));
}

void LevelSelectDialog::OnActivate() {
    m_whileActive.Add(m_root->Find<ButtonElement>("BackButton"), &ButtonElement::OnPress,
                      Bind(this, &LevelSelectDialog::OnBack));
    m_whileActive.Add(m_root->Find<ButtonElement>("PlayButton"), &ButtonElement::OnPress,
                      Bind(this, &LevelSelectDialog::OnPlay));
    m_whileActive.Add(UIInputManager::OnNavigate2D, Bind(this, &LevelSelectDialog::OnNavigate2D));
    m_whileActive.Add(Panel::OnPicked, Bind(this, &LevelSelectDialog::OnPanelPicked));
}

void LevelSelectDialog::OnPanelPicked(const Sender& sender, Ref<JournalState> state) {
    const Ref<Panel> panel = sender.As<Panel>();
    // Nothing opens when the sender is no panel or the store has no such level.
    if (const Ref<LevelDefinition> level = panel ? LevelStore::Instance()->GetLevelById(panel->LevelId()) : nullptr) {
        Open(level, LevelData::GetLevelById(level->Id(), true), state->ActivePage() == Direction1D::Right);
    }
}

bool LevelSelectDialog::Open(Ref<LevelDefinition> level, std::shared_ptr<LevelData> levelData, bool showRight) {
    // These three members come first, because the Show methods take no arguments and read them.
    m_level = level;
    m_levelData = std::move(levelData);
    m_showRight = showRight;
    ShowSide();
    ShowTasks();
    ShowRecords();

    MoveOffScreen();
    SetTransitionDuration(*m_root, JUMP_SECONDS);
    // Transparent and without its backdrop, the dialog can change sides unseen.
    m_wrapper->SetStyle(Style::Opacity, 0);
    SetBackdrop(false);
    CallLater(SLIDE_DELAY, Bind(this, &LevelSelectDialog::StartOpenAnimation));
    // The sound names the direction of travel: a dialog on the right slides in to the left.
    // Dismiss plays the opposite one.
    PlaySound(showRight ? &AudioEvents::UIBookSlideLeft : &AudioEvents::UIBookSlideRight);
    // Raised before Modal::Open runs, so observers must not count on the base class having opened
    // the dialog yet.
    OnOpened.Invoke();
    return Modal::Open();
}

void LevelSelectDialog::ShowSide() const {
    // The dialog is reused, so the class is also taken away again when it opens on the left.
    m_wrapper->EnableClass("levelselect--right", m_showRight);
    m_backdrop->EnableClass("levelselect-backdrop--right", m_showRight);
    m_root->Find<LocalizedLabel>("Title")->SetTextAlignment(m_showRight ? TextAnchor::MiddleLeft
                                                                        : TextAnchor::MiddleRight);
}

void LevelSelectDialog::ShowTasks() const {
    const char world = m_level->World() ? m_level->World()->Key() : WorldDefinition::NO_WORLD;
    // The task number picks the elements, the world key the picture. For task 2 in a world with
    // key B, Sticker2Image gets Sticker_B when completed and Sticker_B_Empty otherwise.
    const auto show = [&](int number, const LevelTask& task, bool completed) {
        m_root->Find(Format("Sticker{0}Image", number))
            ->SetStyle(Style::BackgroundImage,
                       UiSprite(Format(completed ? "Sticker_{0}" : "Sticker_{0}_Empty", world)));
        m_root->Find<LocalizedLabel>(Format("Sticker{0}Label", number))->Set(task.Text(), task.TextParams());
    };
    show(1, m_level->TaskOne(), m_levelData->TaskOneCompleted());
    show(2, m_level->TaskTwo(), m_levelData->TaskTwoCompleted());
    show(3, m_level->TaskThree(), m_levelData->TaskThreeCompleted());
}

void LevelSelectDialog::ShowRecords() const {
    // Played means that at least one task is completed; a run that completed none still shows as
    // new.
    const bool isPlayed = m_levelData->AnyTaskCompleted();
    const TimeSpan best = m_levelData->BestTime();
    m_root->Find("Title")->SetStyle(Style::Opacity, isPlayed ? 1 : 0);
    m_root->Find("New")->SetDisplayed(!isPlayed);
    m_root->Find<LocalizedLabel>("StatsShoesUsedValue")->SetParams({m_levelData->ShoesUsed()});
    // A best time of zero stands for no time and shows a dash; 83.45 seconds shows as 01:23.45.
    m_root->Find<LocalizedLabel>("StatsTimeValue")->SetParams({best.ticks > 0 ? best.ToString(R"(mm\:ss\.ff)") : "-"});
}

void LevelSelectDialog::SetBackdrop(bool shown) const {
    m_backdrop->SetDisplayed(shown);
    m_backdrop->SetPicking(shown ? PickingMode::Position : PickingMode::Ignore);
}

void LevelSelectDialog::StartOpenAnimation() const {
    // Replaces the jump's very short duration, so that the change of Left below is seen as a
    // slide.
    SetTransitionDuration(*m_root, SLIDE_SECONDS);
    m_wrapper->SetStyle(Style::Opacity, 1);
    SetBackdrop(true);
    m_root->SetStyle(Style::Left, Length::Percent(0));
}

bool LevelSelectDialog::Close() {
    // If the base class refuses to close, the dialog stays where it is and keeps its backdrop
    // clickable.
    if (!Modal::Close()) {
        return false;
    }
    MoveOffScreen();
    // It lingers while the dialog fades, and must not take the book's clicks.
    m_backdrop->SetPicking(PickingMode::Ignore);
    return true;
}

void LevelSelectDialog::Dismiss(const Signal<>& how) {
    if (IsInteractable()) {
        // Locked before the signal, so observers already find the dialog locked, and a press
        // during the closing is ignored.
        m_lockInteraction = true;
        how.Invoke();
        PlaySound(m_showRight ? &AudioEvents::UIBookSlideRight : &AudioEvents::UIBookSlideLeft);
        Close();
    }
}

void LevelSelectDialog::OnPlay() {
    // Without a level and its record, as before the first Open, there is nothing to start.
    if (!IsInteractable() || !m_level || !m_levelData) {
        return;
    }
    m_lockInteraction = true;
    // Stored before the scene is requested, so that whatever the request sets off finds the chosen
    // level.
    LevelState::SetCurrentLevelIndex(m_level->Id());
    GameStateCore::RequestSettingGameMode(this, GameMode::Adventure);
    GameStateCore::RequestSettingState(this, GameState::GameScene);
    AcknowledgePress(&AudioEvents::UISubmit, this);
    OnLevelSelected.Invoke();
    Close();
}

} // namespace Tovemark::Games::Brantlow::UI
