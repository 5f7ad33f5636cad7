/*
 * Turns a choice of icon into an image path. Listed icons get a path built from their enumerator's
 * name, while Custom carries a path from the caller; the constructors keep Custom and its path
 * together.
 */
#pragma once

#include "engine/core/Enum.h"
#include "game/foundation/inspector/Attributes.h"

namespace Veln::Super {

// Entries without a number count on from the one before, so PlayerMovement is 52 and Control is
// 72. Renaming an entry also changes the file it points to.
NAMED_ENUM(SuperBehaviourIcon, int, None = -1, Default, GameManager, GameState, Manager, Controller, Spawn, Animation,
           Trigger, Loader, State, SceneManager, Generator, PlayerController = 51, PlayerMovement, Menu = 71, Control,
           Test = 101, Debug, Gizmo, Data = 151, Input, Settings, Sound, File, FileSmall, Enum, Interface,
           Custom = 999);

/// A component's icon in the editor.
class SuperIcon : public Attribute {
public:
    explicit SuperIcon(SuperBehaviourIcon icon) : m_icon(icon) {
        if (icon == SuperBehaviourIcon::Custom) {
            throw std::invalid_argument("SuperBehaviourIcon.Custom has to specify a custom path.");
        }
    }
    explicit SuperIcon(std::string customPath)
        : m_icon(SuperBehaviourIcon::Custom), m_customPath(std::move(customPath)) {}

    // None shares the image of Default.
    static std::string GetPath(SuperBehaviourIcon icon) {
        return "Assets/Plugins/Veln/Super/Icons/" +
               EnumName(icon == SuperBehaviourIcon::None ? SuperBehaviourIcon::Default : icon) + ".png";
    }
    std::string GetPath() const { return m_icon == SuperBehaviourIcon::Custom ? m_customPath : GetPath(m_icon); }

private:
    SuperBehaviourIcon m_icon;
    std::string m_customPath;
};

} // namespace Veln::Super
