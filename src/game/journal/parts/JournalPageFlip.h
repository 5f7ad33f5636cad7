#pragma once

#include "game/model/Direction.h"
#include "game/ui/controls/ImageButton.h"

namespace Tovemark::Games::Brantlow::UI {

/// The arrow in a page's corner, which a shoulder button also presses. Unlike other buttons it is deaf while hidden.
class JournalPageFlip : public ImageButton {
public:
    static void Describe(Type<JournalPageFlip>& type) {
        type.Base<ImageButton>().Property("direction", &JournalPageFlip::Direction, &JournalPageFlip::SetDirection);
    }

    JournalPageFlip();

    Direction1D Direction() const { return m_direction; }
    void SetDirection(Direction1D direction);

    void Click() override;
    void OnPressed(const Sender& sender, ORM::InputType type) override;

private:
    Direction1D m_direction = Direction1D::None;
};

} // namespace Tovemark::Games::Brantlow::UI
