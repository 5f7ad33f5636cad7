#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/InputAction.h"

namespace Tovemark::Engine {

class InputActionAsset;

/// Actions that are switched on and off together. Owned by its asset.
class InputActionMap : public Object {
public:
    InputActionMap(const InputActionAsset& owner, const DataNode& data);

    const InputActionAsset& Owner() const { return m_owner; }
    const std::string& Name() const { return m_name; }
    const std::string& Id() const { return m_id; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return m_actions; }
    Ref<InputAction> FindAction(std::string_view name) const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_name, m_id, m_actions); }

    /// True while any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

private:
    const InputActionAsset& m_owner;
    std::string m_name;
    std::string m_id;
    std::vector<std::unique_ptr<InputAction>> m_actions;
};

/// A set of devices that are used together, and the group of bindings that serves it.
struct InputControlScheme {
    struct Device {
        static void Describe(Type<Device>& type);
        std::size_t HeapBytes() const { return Engine::HeapBytes(devicePath); }

        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };

    static void Describe(Type<InputControlScheme>& type);
    std::size_t HeapBytes() const { return Engine::HeapBytes(name, bindingGroup, devices); }

    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

/// The action maps of an ".inputactions" file. Everyone who loads the file shares them, and so shares the rebindings.
class InputActionAsset : public Asset {
public:
    /// A copy of a file's maps that nobody else sees. Throws ContentError.
    static std::unique_ptr<InputActionAsset> CreatePrivate(std::string_view address);

    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return m_maps; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return m_controlSchemes; }
    std::vector<Ref<InputAction>> Actions() const;
    Ref<InputActionMap> FindActionMap(std::string_view name) const;
    /// By "Map/Action", or the first of that name.
    Ref<InputAction> FindAction(std::string_view name) const;

    void Enable();
    void Disable();

    /// While set, only the bindings of this group work.
    const std::optional<std::string>& BindingMask() const { return m_bindingMask; }
    void SetBindingMask(std::optional<std::string> group) { m_bindingMask = std::move(group); }
    /// While set, only these devices work.
    const std::optional<std::vector<Ref<InputDevice>>>& Devices() const { return m_devices; }
    void SetDevices(std::optional<std::vector<Ref<InputDevice>>> devices) { m_devices = std::move(devices); }
    bool Admits(const InputBinding& binding, const InputDevice& device) const;

    /// {"bindings":[{"action":"Map/Action","id":…,"path":…}]}, or empty when nothing is rebound.
    std::string SaveBindingOverridesAsJson() const;
    /// Replaces all overrides. Unreadable text is logged and leaves the default bindings.
    void LoadBindingOverridesFromJson(std::string_view json);
    void RemoveAllBindingOverrides();

    std::size_t MemorySize() const override {
        return MemoryOf(sizeof(*this), m_maps, m_controlSchemes, m_bindingMask, m_devices);
    }

private:
    void LoadData(const DataNode& data, ReadContext& context) override;
    void Override(const std::string& actionName, const std::string& bindingId, const std::string& path);

    std::vector<std::unique_ptr<InputActionMap>> m_maps;
    std::vector<InputControlScheme> m_controlSchemes;
    std::optional<std::string> m_bindingMask;
    std::optional<std::vector<Ref<InputDevice>>> m_devices;
};

} // namespace Tovemark::Engine
