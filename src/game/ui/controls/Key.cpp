/*
 * Picks the glyph sprite for an input from the current input mode and redraws it when the input,
 * the mode or the settings change. Every path ends in UpdateImage, which reads all its state
 * afresh, so the setters may come in any order.
 */
#include "game/ui/controls/Key.h"

#include "game/content/UIStore.h"
#include "game/platform/input/ControllerManager.h"
#include "game/save/SaveGameEvents.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {

void Key::Describe(Type<Key>& type) {
    type.Base<ElementBase>()
        .Property("input-type", &Key::InputType, &Key::SetInputType)
        .Property("allign-left", &Key::AllignLeft, &Key::SetAllignLeft)
        .Property("is-flipped", &Key::IsFlipped, &Key::SetIsFlipped);
}

void Key::SetInputType(ORM::InputType type) {
    m_inputType = type;
    UpdateImage();
}

void Key::SetIsFlipped(bool flipped) {
    m_isFlipped = flipped;
    UpdateImage();
}

void Key::OnAttach() {
    const auto update = BindIgnoringArguments(this, &Key::UpdateImage);
    m_whileAttached.Add(ControllerManager::OnInputModeChanged, update);
    m_whileAttached.Add(SaveGameEvents::OnUpdatedSettings, update);
    // The signals are heard only while attached, so this catches up on a mode that changed before.
    UpdateImage();
}

void Key::UpdateImage() {
    // Without the image part there is nothing to draw on.
    if (!m_refImg) {
        return;
    }
    const InputMode mode = ControllerManager::InputMode();
    const Ref<UIStore> store = UIStore::Instance();
    // Touch has no key to show, so the image is hidden.
    m_refImg->SetDisplayed(mode != InputMode::Touch);
    // Without a glyph the sheet's look comes back.
    if (const Ref<Sprite> glyph = store ? store->LoadKeySync(mode, m_inputType) : nullptr) {
        m_refImg->SetStyle(Style::BackgroundImage, glyph);
    } else {
        m_refImg->ClearStyle(Style::BackgroundImage);
    }
    m_refImg->SetStyle(Style::Scale, m_isFlipped ? StyleHelper::ScaleFlipX : StyleHelper::Scale1);
    m_refImg->SetStyle(Style::TransformOrigin, {25, 0});
}

} // namespace Tovemark::Games::Brantlow::UI
