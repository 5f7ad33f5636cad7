/*
 * Builds the action maps of an input asset from its parsed file, then looks actions up in them,
 * switches them on and off, and saves and restores rebindings. Loading runs from the asset down:
 * each map reads its actions first and then hands every binding to the action it names. Look-ups
 * and rebinding work on a flat list of actions, in file order. A rebinding is stored as action
 * name plus binding id, so it does not depend on a binding's position in the file.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Json.h"

namespace Tovemark::Engine {

InputActionMap::InputActionMap(const InputActionAsset& owner, const DataNode& data)
    : m_owner(owner), m_name(data.At("name").Text()), m_id(data.At("id").Text()) {
    for (const DataNode& entry : data.At("actions").Items()) {
        m_actions.push_back(std::make_unique<InputAction>(ReadAs<InputAction>(entry)));
        // The back pointer stays valid while the asset grows, because the asset holds each map
        // through a unique_ptr and so the map's address does not change.
        m_actions.back()->m_map = this;
    }
    // Bindings come after all actions, since each one is attached by name. File order is kept,
    // which a composite needs: its parts are the bindings that follow its head.
    for (const DataNode& entry : data.At("bindings").Items()) {
        const auto binding = ReadAs<InputBinding>(entry);
        const Ref<InputAction> action = FindAction(binding.action);
        // Fail must not return here, as the code below dereferences the action.
        if (!action) {
            entry.Fail("there is no action '" + binding.action + "'");
        }
        action->AddBinding(binding);
    }
}

// Exact, case-sensitive match within this map; null when no action has the name.
Ref<InputAction> InputActionMap::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(m_actions, name, &InputAction::Name);
    return found == m_actions.end() ? nullptr : found->get();
}

bool InputActionMap::Enabled() const {
    return std::ranges::any_of(m_actions, &InputAction::Enabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(m_actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(m_actions, &InputAction::Disable);
}

void InputControlScheme::Device::Describe(Type<Device>& type) {
    type.Field("devicePath", &Device::devicePath).Field("isOptional", &Device::isOptional).Field("isOR", &Device::isOR);
}

void InputControlScheme::Describe(Type<InputControlScheme>& type) {
    type.Field("name", &InputControlScheme::name)
        .Field("bindingGroup", &InputControlScheme::bindingGroup)
        .Field("devices", &InputControlScheme::devices);
}

// Reads the file into a new object of its own, so overrides, binding mask and device list set on
// it stay out of any other asset made from the same address.
std::unique_ptr<InputActionAsset> InputActionAsset::CreatePrivate(std::string_view address) {
    const AssetFile* file = Catalog::Find(address);
    if (!file) {
        throw ContentError("There is no asset '" + std::string(address) + "'.");
    }
    auto asset = std::make_unique<InputActionAsset>();
    ReadContext context;
    asset->LoadData(file->Yaml(), context);
    return asset;
}

void InputActionAsset::LoadData(const DataNode& data, ReadContext& context) {
    // Checked before anything is stored, so that data of another version is not read by the rules
    // below.
    if (ReadAs<int>(data.At("version")) != 1) {
        data.At("version").Fail("only version 1 is known");
    }
    SetName(data.At("name").Text());
    for (const DataNode& map : data.At("maps").Items()) {
        m_maps.push_back(std::make_unique<InputActionMap>(*this, map));
    }
    ReadValue(m_controlSchemes, data.At("controlSchemes"), context);
}

// Builds a new list on each call: map by map, and within a map in the order of its actions. The
// actions stay owned by their maps.
std::vector<Ref<InputAction>> InputActionAsset::Actions() const {
    std::vector<Ref<InputAction>> actions;
    for (const std::unique_ptr<InputActionMap>& map : m_maps) {
        std::ranges::transform(map->Actions(), std::back_inserter(actions), &std::unique_ptr<InputAction>::get);
    }
    return actions;
}

Ref<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
    const auto found = std::ranges::find(m_maps, name, &InputActionMap::Name);
    return found == m_maps.end() ? nullptr : found->get();
}

// Each action is tested for both spellings before the next one is looked at, so the first hit in
// file order wins. If maps A and B both have "Jump", then "Jump" gives the one in A and "B/Jump"
// the one in B.
Ref<InputAction> InputActionAsset::FindAction(std::string_view name) const {
    for (const Ref<InputAction>& action : Actions()) {
        if (action->Name() == name || action->FullName() == name) {
            return action;
        }
    }
    return {};
}

void InputActionAsset::Enable() {
    std::ranges::for_each(m_maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable() {
    std::ranges::for_each(m_maps, &InputActionMap::Disable);
}

// The two filters are independent, and one that is unset lets everything through. A device list
// that is set but empty admits no device. Devices are compared by address.
bool InputActionAsset::Admits(const InputBinding& binding, const InputDevice& device) const {
    return (!m_bindingMask || binding.IsInGroup(*m_bindingMask)) &&
           (!m_devices || std::ranges::count(*m_devices, &device, &Ref<InputDevice>::Get) > 0);
}

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    Json::Array entries;
    for (const Ref<InputAction>& action : Actions()) {
        for (const InputBinding& binding : action->Bindings()) {
            // Default paths are left out, so they keep following the asset's file instead of being
            // frozen into the saved text.
            if (binding.overridePath) {
                entries.push_back(Json::Object(
                    {{"action", action->FullName()}, {"id", binding.id}, {"path", *binding.overridePath}}));
            }
        }
    }
    return entries.empty() ? std::string() : Json::Object({{"bindings", entries}}).Dump();
}

void InputActionAsset::LoadBindingOverridesFromJson(std::string_view json) {
    // Cleared first, so a binding that the text does not mention goes back to its default.
    RemoveAllBindingOverrides();
    try {
        const Json document = Json::Parse(json);
        // A null document counts as one without entries, not as an error.
        for (const Json& entry : document.IsNull() ? Json::Array() : document.At("bindings").AsArray()) {
            Override(entry.At("action").AsString(), entry.At("id").AsString(), entry.At("path").AsString());
        }
    } catch (const JsonError& error) {
        Log::Warning("The stored key bindings are unreadable, so the defaults apply: {0}", error.what());
        // Entries before the faulty one have already been applied; this takes them back, so the
        // result is never half a set.
        RemoveAllBindingOverrides();
    }
}

void InputActionAsset::RemoveAllBindingOverrides() {
    for (const Ref<InputAction>& action : Actions()) {
        for (std::size_t i = 0; i < action->Bindings().size(); ++i) {
            action->SetBindingOverride(i, std::nullopt);
        }
    }
}

// An action or binding id that no longer exists is passed over without an error, so one outdated
// entry does not cost the player the others.
void InputActionAsset::Override(const std::string& actionName, const std::string& bindingId, const std::string& path) {
    const Ref<InputAction> action = FindAction(actionName);
    for (std::size_t i = 0; action && i < action->Bindings().size(); ++i) {
        if (action->Bindings()[i].id == bindingId) {
            action->SetBindingOverride(i, path);
        }
    }
}

} // namespace Tovemark::Engine
