#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

// What the overlay that lists the keyboard controls is told, when the phone game runs on a PC.
namespace Tovemark::Games::Brantlow::Game {

struct KeyAction {
    std::string label;
    int id;
    std::vector<int> keycodes;
};

struct KeyGroup {
    std::string label;
    int id;
    std::vector<KeyAction> actions;
    bool canBeRemapped = false;
};

struct KeyMap {
    std::vector<KeyGroup> groups;
    bool allowMouseSensitivityAdjustment;
    bool invertMouseMovement;
};

/// The groups in the order that suits one part of the game.
struct KeyContext {
    std::string label;
    std::string version;
    int id;
    std::vector<KeyGroup> groups;
};

class IInputMappingProvider {
public:
    virtual ~IInputMappingProvider() = default;
    virtual const KeyMap& OnProvideInputMap() const = 0;
};

class IInputMappingClient {
public:
    virtual ~IInputMappingClient() = default;

    virtual void SetInputMappingProvider(std::unique_ptr<IInputMappingProvider> provider) = 0;
    virtual void ClearInputMappingProvider() = 0;
    virtual void SetInputContext(const KeyContext& context) = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
