/*
 * Lets the player rebind one input from a settings row. The input type is resolved to an action
 * and a binding index, which OnSubmit passes to the key dialog. The dialog's answer comes back
 * through OnValueChanged, which raises both signals and refreshes the text. A release of the
 * pointer on the mapping and the submit input share OnSubmit.
 */
#include "game/ui/forms/FormKeybinder.h"

#include "game/screens/settings/SettingsGroup.h"
#include "game/screens/settings/SettingsTabKeymapping.h"
#include "game/ui/UIInputManager.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

std::size_t FirstKeyboardBinding(const InputAction& action) {
    const auto found = std::ranges::find_if(
        action.Bindings(), [](const InputBinding& each) { return each.path.starts_with("<Keyboard>"); });
    // Without a keyboard binding the first one is used; InputBinding still checks that index, as
    // the action may have none.
    return found == action.Bindings().end() ? 0 : found - action.Bindings().begin();
}

} // namespace

void FormKeybinder::Describe(Type<FormKeybinder>& type) {
    type.Base<FormElementBase>().Property("input-type", &FormKeybinder::InputType, &FormKeybinder::SetInputType);
}

FormKeybinder::FormKeybinder() : FormElement("form-keybinder") {
    const Ref<Element> mapping = Content()->AddNew("Mapping", "form-keybinder__mapping");
    mapping->RegisterCallback<PointerUpEvent>(Bind(this, &FormKeybinder::OnSubmit));
    m_refMappingText = mapping->AddNew<Engine::Label>("MappingText", "form-keybinder__mapping__label");
    AddSelection(*mapping, "form-keybinder__selection");
    m_refKey = Content()->AddNew<Key>("Key", "form-keybinder__key");
    m_refKey->SetIgnorePointerEvents(true);
}

void FormKeybinder::OnInit() {
    UpdateActionInfo();
    UpdateText();
}

void FormKeybinder::OnAttach() {
    // The base subscribes to focus changes and passes focus on; without this call the row would
    // miss both.
    FormElement::OnAttach();
    m_whileAttached.Add(UIInputManager::OnSubmit, BindIgnoringArguments(this, &FormKeybinder::OnSubmit));
}

Ref<InputActionAsset> FormKeybinder::InputActions() {
    return UIInputManager::Instance()->InputActionAssetInternal();
}

const InputBinding* FormKeybinder::InputBinding() const {
    // Null stands for an unresolved action or an index past its bindings, and OnSubmit then opens
    // nothing.
    const bool exists = m_inputAction && m_bindingIndex < m_inputAction->Bindings().size();
    return exists ? &m_inputAction->Bindings()[m_bindingIndex] : nullptr;
}

void FormKeybinder::UpdateActionInfo() {
    const auto [mapName, actionName] = InputTypeExtensions::InputActionName(InputType());
    const Ref<InputActionMap> map = InputActions()->FindActionMap(mapName);
    // "Swing[2]" names the binding too.
    const std::vector<std::string> pieces = Split(ReplaceAll(actionName, "]", ""), '[');
    // "Swing[2]" loses its "]" and splits into "Swing" and "2": the first piece is the action, the
    // last the index. An unknown map leaves no action.
    m_inputAction = map ? map->FindAction(Trim(pieces.front())) : nullptr;
    if (m_inputAction) {
        // A plain "Swing" is a single piece, so the last piece is the name itself. It does not
        // parse as a number, and the first keyboard binding is taken.
        m_bindingIndex = ParseNumber<std::size_t>(pieces.back()).value_or(FirstKeyboardBinding(*m_inputAction));
    }
}

void FormKeybinder::OnSubmit() {
    // The submit signal reaches every attached row, so only the focused one may answer, and only
    // while the key mapping tab is not blocked.
    if (!SettingsTabKeymapping::IsBlocked() && IsFocused() && InputBinding()) {
        SettingsGroup::BindKeyDialog()->Open(*m_inputAction, m_bindingIndex,
                                             Bind(this, &FormKeybinder::OnValueChanged));
    }
}

void FormKeybinder::OnValueChanged(const std::optional<std::string>& key) {
    // An answer without a key reaches the listeners as an empty string.
    RaiseChange(key.value_or(""));
    OnKeybindingChanged.Invoke(this, key.value_or(""));
    UpdateText();
}

} // namespace Tovemark::Games::Brantlow::UI
