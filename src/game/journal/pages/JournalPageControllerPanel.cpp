/*
 * Binds a page's levels to its panels and keeps their look in step with the selection shared
 * through the journal state. A selection change comes in through OnLevelChanged, which picks the
 * active side and then redraws the selection marks. A submit goes to LoadSelectedLevel if this
 * page is active. When the level dialog opens, the panels that are not selected are put in the
 * background, and both cancel signals bring them back.
 */
#include "game/journal/pages/JournalPageControllerPanel.h"

#include "game/content/LevelStore.h"
#include "game/content/UIStore.h"
#include "game/journal/LevelSelectDialog.h"
#include "game/platform/input/ControllerManager.h"
#include "game/save/SaveGame.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {

JournalPageControllerPanel::JournalPageControllerPanel(const PageContext& context, JournalPage page)
    : JournalPageController(context), m_page(std::move(page)) {
    using Self = JournalPageControllerPanel;
    {
        // Each panel redraws once, turned to its side and bound to its level.
        const PanelRedrawsHeld held(context.pageElement.FindAll<Panel>());
        m_panels = CollectPanels(context.pageElement, context.direction);
        InitPanels();
    }
    m_subscriptions.Add(LevelSelectDialog::OnOpened, Bind(this, &Self::DisableAllButSelectedPanel));
    m_subscriptions.Add(LevelSelectDialog::OnCancle, Bind(this, &Self::EnableAllPanels));
    m_subscriptions.Add(LevelSelectDialog::OnCancleImmediate, Bind(this, &Self::EnableAllPanels));
    m_subscriptions.Add(UIInputManager::OnSubmit, BindIgnoringArguments(this, &JournalPageControllerPanel::OnSubmit));
    m_subscriptions.Add(m_state, &JournalState::OnLevelChanged, Bind(this, &Self::OnLevelChanged));
    m_subscriptions.Add(ControllerManager::OnInputModeChanged,
                        BindIgnoringArguments(this, &JournalPageControllerPanel::UpdateIdleShake));
    UpdatePanelVisuals();
}

void JournalPageControllerPanel::InitPanels() {
    const OrderedMap<int, int>& numbers = UIStore::Instance()->JournalDefinition()->LevelNumbers();
    // The loop ends with the shorter list: five panels and three levels bind three. A null level
    // is skipped and its panel stays out of m_panelMap, but later positions do not shift, so one
    // index fits both m_panels and the page's levels.
    for (int i = 0; i < std::ssize(m_panels) && i < std::ssize(m_page.Levels()); ++i) {
        if (const Ref<LevelDefinition> level = m_page.Levels()[i]) {
            const int* number = numbers.Find(level->Id());
            BindPanel(*m_panels[i], m_page, *level, number ? *number : 0);
            m_panelMap[level->Id()] = i;
        }
    }
    UpdateIdleShake();
}

PanelList JournalPageControllerPanel::BoundPanels() const {
    PanelList bound;
    for (const auto& [levelId, index] : m_panelMap) {
        bound.push_back(m_panels[index]);
    }
    return bound;
}

int JournalPageControllerPanel::SelectedPanelId() const {
    return m_state->LevelState() ? m_state->LevelState()->SelectedLevel() : JournalLevelState::NO_LEVEL;
}

int JournalPageControllerPanel::SelectedPanelIndex() const {
    const int* index = m_panelMap.Find(SelectedPanelId());
    return index ? *index : -1;
}

void JournalPageControllerPanel::UpdatePanelVisuals() {
    // An inactive page takes -1, so none of its panels shows as selected even if it holds the
    // level.
    const int selected = IsActive() ? SelectedPanelIndex() : -1;
    for (int i = 0; i < std::ssize(m_panels); ++i) {
        m_panels[i]->SetIsSelected(i == selected);
    }
    if (selected >= 0) {
        m_panels[selected]->BringToFront();
    }
}

void JournalPageControllerPanel::OnLevelChanged(const Sender&, int newLevelId) {
    // With nothing selected neither page has a claim, and the two would only hand the side back and forth.
    if (newLevelId != JournalLevelState::NO_LEVEL) {
        // Two facing panel pages both get this signal and agree: if the level is on the left, the
        // left page sets its own side and the right page sets the opposite of its own, which is
        // left again.
        m_state->Set(m_panelMap.Contains(newLevelId) ? m_direction : Opposite(m_direction));
    }
    UpdatePanelVisuals();
}

void JournalPageControllerPanel::OnSubmit() {
    if (m_state->IsInteractable() && IsActive()) {
        LoadSelectedLevel();
    }
}

void JournalPageControllerPanel::LoadSelectedLevel() {
    const int index = SelectedPanelIndex();
    // A negative index ends the test before either list is read, and Pick runs only if PressLevel
    // returns true.
    if (index >= 0 && PressLevel(m_panels[index], *m_page.Levels()[index], *m_owner)) {
        m_panels[index]->Pick(m_state);
    }
}

bool JournalPageControllerPanel::ShouldIdleShake(const Panel& panel) {
    const Ref<WorldDefinition> world = LevelStore::Instance()->GetWorldByKey('A');
    // The panel must hold the first level of world 'A'; a missing or empty world gives false
    // before front() is called.
    return panel.IsNew() && world && !world->Levels().empty() && world->Levels().front()->Id() == panel.LevelId() &&
           ControllerManager::InputMode() == InputMode::Touch && SaveGame::Settings()->EffectMode() != EffectMode::None;
}

void JournalPageControllerPanel::UpdateIdleShake() {
    for (const Ref<Panel>& panel : m_panels) {
        panel->SetIsIdleShaking(ShouldIdleShake(*panel));
    }
}

void JournalPageControllerPanel::DisableAllButSelectedPanel() {
    for (int i = 0; i < std::ssize(m_panels); ++i) {
        m_panels[i]->SetIsInBackground(i != SelectedPanelIndex());
    }
}

void JournalPageControllerPanel::EnableAllPanels() {
    for (const Ref<Panel>& panel : m_panels) {
        panel->SetIsInBackground(false);
    }
}

} // namespace Tovemark::Games::Brantlow::UI
