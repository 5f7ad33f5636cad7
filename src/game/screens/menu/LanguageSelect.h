#pragma once

#include "game/ui/BaseMenu.h"
#include "game/ui/controls/ButtonElement.h"

namespace Tovemark::Games::Brantlow::UI {

/// The buttons below the element "Languages", if there is one.
std::vector<Ref<ButtonElement>> LanguageButtons(const Element& root);

/// The locale code of a button that is named "ButtonLang..." and has a key like "Language_DE"; else empty.
std::string LanguageOf(const Sender& button);

/// A screen of language buttons. A choice asks for the main menu, so whoever opens it does so in another state, and
/// closes it when the state changes.
class LanguageSelect : public BaseMenu {
public:
    bool Open() override;

private:
    void OnCreate() override;
    void OnActivate() override;

    void OnNavigate2D(const Sender&, Direction2D direction);
    void OnButtonPressed(const Sender& sender, InputType);
    void OnBack();

    std::vector<Ref<ButtonElement>> m_buttons;
};

} // namespace Tovemark::Games::Brantlow::UI
