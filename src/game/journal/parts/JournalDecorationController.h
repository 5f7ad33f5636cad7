#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Element.h"
#include "game/journal/JournalState.h"

namespace Tovemark::Games::Brantlow::UI {

/// Slides the pictures beside the book out when the chapter changes, and the new chapter's in.
class JournalDecorationController : public Object {
public:
    /// `behaviour` runs its routine.
    JournalDecorationController(Element& decorationContainer, JournalState& journalState, Component& behaviour,
                                bool isGameMode);

    void UpdateDecoration(const Sender& sender, char chapter);
    void Dispose();

private:
    Routine UpdateDecorationRoutine(char chapter);
    void Slide(float outwards) const;

    Ref<JournalState> m_state;
    Ref<Element> m_decorationContainer;
    Ref<Element> m_decorationL;
    Ref<Element> m_decorationR;
    char m_currentChapter = 0;
    Ref<Component> m_behaviour;
    RoutineHandle m_currentRoutine;
    bool m_isGameMode;
};

} // namespace Tovemark::Games::Brantlow::UI
