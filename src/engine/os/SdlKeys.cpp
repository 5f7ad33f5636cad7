/*
 * Holds one table from SDL scancodes to control names, built on first use and then only read.
 * Names, listings and labels all come from it, so a key missing there is unknown to all three.
 */
#include "engine/os/SdlKeys.h"

#include "engine/core/Text.h"

#include <map>

namespace Tovemark::Engine::SdlKeys {
namespace {

std::map<SDL_Scancode, std::string> BuildTable() {
    std::map<SDL_Scancode, std::string> names;
    // Numbers the names upwards from the first scancode, so a list must follow SDL's order without
    // a gap; one name left out would shift all those after it. From A, which is 4, "b" becomes 5
    // and "1" becomes 30.
    const auto run = [&](SDL_Scancode first, std::string_view list) {
        for (int code = first; const std::string& name : Split(list, ' ')) {
            names[static_cast<SDL_Scancode>(code++)] = name;
        }
    };
    run(SDL_SCANCODE_A, "a b c d e f g h i j k l m n o p q r s t u v w x y z 1 2 3 4 5 6 7 8 9 0 "
                        "enter escape backspace tab space minus equals leftBracket rightBracket backslash");
    // A new run starts here because SDL has another scancode between backslash and semicolon.
    run(SDL_SCANCODE_SEMICOLON,
        "semicolon quote backquote comma period slash capsLock "
        "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 printScreen scrollLock pause "
        "insert home pageUp delete end pageDown rightArrow leftArrow downArrow upArrow "
        "numLock numpadDivide numpadMultiply numpadMinus numpadPlus numpadEnter numpad1 numpad2 "
        "numpad3 numpad4 numpad5 numpad6 numpad7 numpad8 numpad9 numpad0 numpadPeriod");
    run(SDL_SCANCODE_LCTRL, "leftCtrl leftShift leftAlt leftMeta rightCtrl rightShift rightAlt rightMeta");
    return names;
}

const std::map<SDL_Scancode, std::string>& Table() {
    static const std::map<SDL_Scancode, std::string> table = BuildTable();
    return table;
}

} // namespace

std::string NameOf(SDL_Scancode code) {
    const auto found = Table().find(code);
    return found == Table().end() ? std::string() : found->second;
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& [code, name] : Table()) {
        names.push_back(name);
    }
    return names;
}

std::string LabelOf(std::string_view name) {
    for (const auto& [code, keyName] : Table()) {
        // Without the video subsystem there is no layout to ask, and the label stays empty.
        const SDL_Keycode printed = keyName == name && SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyFromScancode(code) : 0;
        // Lets through only keys that print something: Enter is a control character, space shows
        // nothing, and keys such as F1 carry the scancode bit. On a French layout "q" gives "A".
        if (printed > ' ' && printed != SDLK_DELETE && (printed & SDLK_SCANCODE_MASK) == 0) {
            return SDL_GetKeyName(printed);
        }
    }
    return {};
}

} // namespace Tovemark::Engine::SdlKeys
