/*
 * Gives typed access to the actions of an input asset, with the action lists at the top as the
 * single source of names. For each list the macros generate an interface with one handler per
 * action, and a map class that ties each handler to its action by name. TypedActionMap holds the
 * shared work of subscribing receivers to those actions. PlayerControls owns the asset and one
 * typed view for each of its four maps, and forwards the rest to the asset.
 */
#pragma once

#include "engine/input/InputActionAsset.h"
#include "game/Prelude.h"

// clang-format off
#define GAMEPLAY_MANUAL_ACTIONS(X) X(Swing) X(Shoot) X(Replay) X(Pause) X(Turn) X(AutoSwing)
// A name added to one of these lists becomes a handler that all receivers of that map must
// implement, and an action that the asset must contain under exactly that spelling.
#define GAMEPLAY_TOUCH_ACTIONS(X) X(Touch) X(TouchButton)
#define GAMEPLAY_AUTOMATIC_ACTIONS(X) X(Fling)
#define UI_ACTIONS(X) \
    X(Navigate) X(NavigateFloat) X(Submit) X(Cancel) X(Option) X(Action) X(ShoulderL) X(ShoulderR) X(Point) X(Click) \
    X(ScrollWheel) X(MiddleClick) X(RightClick) X(TrackedDevicePosition) X(TrackedDeviceOrientation) X(Pause) \
    X(Touch) X(Unpause)
// clang-format on

namespace Tovemark::Games::Brantlow::Game {

/// One map of PlayerControls, and the receivers that hear every phase of all its actions.
template <class Receiver> class TypedActionMap {
public:
    using Handler = void (Receiver::*)(const CallbackContext&);

    /// Throws MissingReference when the map or one of the actions is not in the asset.
    TypedActionMap(const InputActionAsset& asset, std::string_view name,
                   std::initializer_list<std::pair<const char*, Handler>> handlers)
        : m_map(&*asset.FindActionMap(name)) {
        // All the actions are looked up here, so a misspelt or missing name shows when the map is
        // built and not at the first input.
        for (const auto& [action, handler] : handlers) {
            m_handlers.emplace_back(&*m_map->FindAction(action), handler);
        }
    }

    InputActionMap& Get() const { return *m_map; }
    operator InputActionMap&() const { return Get(); }
    void Enable() { m_map->Enable(); }
    void Disable() { m_map->Disable(); }
    bool enabled() const { return m_map->Enabled(); }

    /// A receiver must be an Object. Null, or one that is there already, is ignored.
    void AddCallbacks(Receiver* receiver) {
        // The check keeps a receiver in the list once, and keeps its observers from being added to
        // the phases a second time.
        if (receiver && std::ranges::count(m_receivers, receiver, &Ref<Receiver>::Get) == 0) {
            m_receivers.emplace_back(receiver);
            ForEachPhase(receiver, [](auto& phase, const auto& observer) { phase += observer; });
        }
    }

    void RemoveCallbacks(Receiver* receiver) {
        std::erase(m_receivers, Ref(receiver));
        ForEachPhase(receiver, [](auto& phase, const auto& observer) { phase -= observer; });
    }

    void SetCallbacks(Receiver* receiver) {
        // Walks a copy, because RemoveCallbacks erases from m_receivers during the loop. With a
        // null receiver this clears all the callbacks and adds none.
        for (Receiver* earlier : std::vector(m_receivers)) {
            RemoveCallbacks(earlier);
        }
        AddCallbacks(receiver);
    }

private:
    // Visits every pair of action and phase, so adding and removing cover the same set. The manual
    // gameplay map has 6 actions with 3 phases each, which makes 18 visits for one receiver.
    template <class F> void ForEachPhase(Receiver* receiver, F visit) {
        for (const auto& [action, handler] : m_handlers) {
            for (auto* phase : {&action->Started, &action->Performed, &action->Canceled}) {
                // The observer is built anew each time; removal relies on the same receiver and
                // handler giving an equal one.
                visit(*phase, Bind(receiver, handler));
            }
        }
    }

    Ref<InputActionMap> m_map;
    // Filled by the constructor and not changed afterwards, so whatever AddCallbacks subscribed
    // RemoveCallbacks can find again.
    std::vector<std::pair<Ref<InputAction>, Handler>> m_handlers;
    // Tells SetCallbacks whom to remove.
    std::vector<Ref<Receiver>> m_receivers;
};

// HANDLER(Shoot) declares a pure virtual OnShoot, BINDING(Shoot) pairs the string "Shoot" with its
// address, and ACCESSOR(Shoot) defines Shoot(), which looks the action up by name on each call.
#define HANDLER(Name) virtual void On##Name(const CallbackContext& context) = 0;
#define BINDING(Name) {#Name, &Receiver::On##Name},
#define ACCESSOR(Name)                                                                                                 \
    InputAction& Name() const {                                                                                        \
        return *Get().FindAction(#Name);                                                                               \
    }
// Makes the interface and the map class from one list, so that the two cannot drift apart. The
// Receiver alias is what lets BINDING name the handlers without knowing the interface.
#define TYPED_MAP(Map, Interface, ACTIONS)                                                                             \
    struct Interface {                                                                                                 \
        virtual ~Interface() = default;                                                                                \
        ACTIONS(HANDLER)                                                                                               \
    };                                                                                                                 \
    struct Map##Actions : TypedActionMap<Interface> {                                                                  \
        using Receiver = Interface;                                                                                    \
        explicit Map##Actions(const InputActionAsset& asset) : TypedActionMap(asset, #Map, {ACTIONS(BINDING)}) {}      \
        ACTIONS(ACCESSOR)                                                                                              \
    }

// The first argument is also the name of the map in the asset: this one defines
// GameplayManualActions and looks for "GameplayManual".
TYPED_MAP(GameplayManual, IGameplayManualActions, GAMEPLAY_MANUAL_ACTIONS);
TYPED_MAP(GameplayTouch, IGameplayTouchActions, GAMEPLAY_TOUCH_ACTIONS);
TYPED_MAP(GameplayAutomatic, IGameplayAutomaticActions, GAMEPLAY_AUTOMATIC_ACTIONS);
TYPED_MAP(UI, IUIActions, UI_ACTIONS);

#undef TYPED_MAP
#undef ACCESSOR
#undef BINDING
#undef HANDLER

/// A typed view of a private copy of the game's actions. The game's own relays use the shared asset instead, so the
/// player's rebindings do not reach this.
class PlayerControls {
public:
    // Goes through a Ref, so that after Dispose the null pointer meets Ref's own handling and not
    // a raw dereference.
    InputActionAsset& asset() const { return *Ref(m_asset.get()); }
    // Destroys the private asset. The typed views are not reset with it, so this belongs after the
    // last use of them.
    void Dispose() { m_asset.reset(); }

    GameplayManualActions& GameplayManual() { return m_gameplayManual; }
    GameplayTouchActions& GameplayTouch() { return m_gameplayTouch; }
    GameplayAutomaticActions& GameplayAutomatic() { return m_gameplayAutomatic; }
    UIActions& UI() { return m_ui; }

    // The names have to match the asset's schemes exactly, for Scheme throws on one that it does
    // not find.
    const InputControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const InputControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const InputControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const InputControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const InputControlScheme& XRScheme() const { return Scheme("XR"); }

    const auto& bindingMask() const { return asset().BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { asset().SetBindingMask(std::move(group)); }
    const auto& devices() const { return asset().Devices(); }
    void SetDevices(std::optional<std::vector<Ref<InputDevice>>> devices) { asset().SetDevices(std::move(devices)); }
    const std::vector<InputControlScheme>& controlSchemes() const { return asset().ControlSchemes(); }

    std::vector<Ref<InputAction>> Actions() const { return asset().Actions(); }
    std::vector<InputBinding> bindings() const;
    bool Contains(const InputAction& action) const;
    Ref<InputAction> FindAction(std::string_view name) const { return asset().FindAction(name); }
    /// The action that has the binding of that id, and the binding's index in it; -1 when there is none.
    std::pair<Ref<InputAction>, int> FindBinding(std::string_view id) const;
    // These two act on the asset as a whole; a single map is switched through its typed view.
    void Enable() { asset().Enable(); }
    void Disable() { asset().Disable(); }

private:
    const InputControlScheme& Scheme(std::string_view name) const;

    // Must stay the first member: members are initialised in order of declaration, and the views
    // below look up their maps in this asset. They are also destroyed before it.
    std::unique_ptr<InputActionAsset> m_asset = InputActionAsset::CreatePrivate("PlayerControls");
    GameplayManualActions m_gameplayManual{*m_asset};
    GameplayTouchActions m_gameplayTouch{*m_asset};
    GameplayAutomaticActions m_gameplayAutomatic{*m_asset};
    UIActions m_ui{*m_asset};
};

} // namespace Tovemark::Games::Brantlow::Game
