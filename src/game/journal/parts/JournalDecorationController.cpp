/*
 * Changes the pictures on both sides of the book along with the chapter. A signal from the journal
 * state starts a routine that slides them out, waits, swaps them and slides them in. Dispose ends
 * both the subscription and the routine.
 */
#include "game/journal/parts/JournalDecorationController.h"

#include "game/content/UIStore.h"

namespace Tovemark::Games::Brantlow::UI {

JournalDecorationController::JournalDecorationController(Element& decorationContainer, JournalState& journalState,
                                                         Component& behaviour, bool isGameMode)
    : m_state(&journalState), m_decorationContainer(&decorationContainer),
      m_decorationL(decorationContainer.Find("DecorationL")), m_decorationR(decorationContainer.Find("DecorationR")),
      m_behaviour(&behaviour), m_isGameMode(isGameMode) {
    journalState.OnChapterChanged += Bind(this, &JournalDecorationController::UpdateDecoration);
}

void JournalDecorationController::Dispose() {
    m_state->OnChapterChanged -= Bind(this, &JournalDecorationController::UpdateDecoration);
    m_currentRoutine.Stop();
}

void JournalDecorationController::UpdateDecoration(const Sender&, char chapter) {
    // A repeat of the current chapter leaves a running slide alone; a different one cuts it short
    // and starts anew.
    if (std::exchange(m_currentChapter, chapter) != chapter) {
        m_currentRoutine.Stop();
        m_currentRoutine = m_behaviour->StartRoutine(UpdateDecorationRoutine(chapter));
    }
}

Routine JournalDecorationController::UpdateDecorationRoutine(char chapter) {
    Slide(100);
    // Without a world the container is hidden at once, and the pictures stay in their outer
    // position.
    if (chapter == WorldDefinition::NO_WORLD) {
        m_decorationContainer->SetStyle(Style::Opacity, 0);
        co_return;
    }
    // The old pictures stay assigned during this wait and are replaced only after it.
    co_await Yield::WaitSeconds(0.3f);
    const auto picture = [&](char side) {
        const char* name = m_isGameMode ? "JournalDecoration_Mode{0}_{1}" : "JournalDecoration_World{0}_{1}";
        // The inner Format names the sprite, the outer one places it in the sheet: 'A' and 'L'
        // give "Decorations.png[JournalDecoration_WorldA_L]".
        return UIStore::Instance()->LoadSpriteSync(
            Format("journal/art/Decorations.png[{0}]", Format(name, chapter, side)));
    };
    m_decorationContainer->SetStyle(Style::Opacity, 1);
    m_decorationL->SetStyle(Style::BackgroundImage, picture('L'));
    m_decorationR->SetStyle(Style::BackgroundImage, picture('R'));
    Slide(0);
}

void JournalDecorationController::Slide(float outwards) const {
    m_decorationL->SetStyle(Style::Translate, Vec2(-outwards, 0));
    m_decorationR->SetStyle(Style::Translate, Vec2(outwards, 0));
}

} // namespace Tovemark::Games::Brantlow::UI
