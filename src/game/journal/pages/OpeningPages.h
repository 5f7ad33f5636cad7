#pragma once

#include "game/journal/pages/JournalPageController.h"

// The first spread of each book.
namespace Tovemark::Games::Brantlow::UI {

/// The signed-in player's name, else the heroine's.
std::string BookOwnerName();

/// Writes that name on the adventure's title page.
void SignTitlePage(const Element& page);

class JournalPageControllerOne : public JournalPageController {
public:
    using JournalPageController::JournalPageController;

    bool ShowsNextButton() const override { return true; }
    void Initialize() override;
};

/// The table of contents, with each world's stickers.
class JournalPageControllerChapters : public JournalPageController {
public:
    explicit JournalPageControllerChapters(const PageContext& context) : JournalPageController(context) {
        TurnOnSubmit();
    }

    void Initialize() override;
};

class JournalPageControllerGameModeOne : public JournalPageController {
public:
    using JournalPageController::JournalPageController;

    void Initialize() override;
};

class JournalPageControllerGameModeChapters : public JournalPageController {
public:
    explicit JournalPageControllerGameModeChapters(const PageContext& context) : JournalPageController(context) {
        TurnOnSubmit();
    }
};

} // namespace Tovemark::Games::Brantlow::UI
