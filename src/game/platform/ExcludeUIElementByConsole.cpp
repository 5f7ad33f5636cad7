/*
 * On creation, shows or hides named elements of screen documents according to the current console,
 * one ExcludeData entry after another. Nothing here reacts to a later change, so the console must
 * be set before the component is created.
 */
#include "game/platform/ExcludeUIElementByConsole.h"

namespace Tovemark::Games::Brantlow::Game {

void UIElementData::Describe(Type<UIElementData>& type) {
    type.Field("m_documentTarget", &UIElementData::m_documentTarget)
        .Field("m_elementsToTarget", &UIElementData::m_elementsToTarget)
        .Field("m_targetConsole", &UIElementData::m_targetConsole)
        .Field("m_excludeType", &UIElementData::m_excludeType);
}

void ExcludeUIElementByConsole::OnCreate() {
    for (const UIElementData& entry : ExcludeData) {
        const bool matches = entry.m_targetConsole == PlatformHelper::GetCurrentConsole();
        // DisableIfEqual hides on a match and shows otherwise; EnableIfEqual does the reverse.
        const bool keep = matches == (entry.m_excludeType == ExcludeType::EnableIfEqual);
        for (const std::string& name : entry.m_elementsToTarget) {
            if (const Ref<Element> element = entry.m_documentTarget->Root()->Find(name)) {
                element->SetStyle(Style::Visibility, keep ? VisibilityStyle::Visible : VisibilityStyle::Hidden);
                // A kept element that could not take focus before still cannot.
                element->SetFocusable(keep && element->IsFocusable());
            }
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
