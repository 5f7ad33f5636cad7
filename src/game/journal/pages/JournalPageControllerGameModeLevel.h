#pragma once

#include "game/journal/pages/JournalPageController.h"

namespace Tovemark::Games::Brantlow::UI {

/// The page that starts a world's timed run at the page's level. It is locked until a boss of that world is beaten.
class JournalPageControllerGameModeLevel : public JournalPageController {
public:
    JournalPageControllerGameModeLevel(const PageContext& context, const JournalPage& page)
        : JournalPageController(context), m_levelDefinition(page.Levels().empty() ? nullptr : page.Levels().front()) {}

    void Initialize() override;

private:
    Ref<WorldDefinition> World() const { return m_levelDefinition ? m_levelDefinition->World() : nullptr; }
    char LevelWorldkey() const { return World() ? World()->Key() : 'A'; }

    void UpdateTexts() const;
    void UpdateLevelIcon() const;
    void UpdateLevelInfo() const;
    void UpdateUnlockState();
    void OnPlayButtonPressed() const;

    Ref<LevelDefinition> m_levelDefinition;
};

} // namespace Tovemark::Games::Brantlow::UI
