/*
 * Looks up, for a logical input, the action through which it is rebound and its default key. Both
 * lookups read one table through RowOf, so a new InputType needs a row at the same position.
 */
#include "game/model/InputType.h"

#include <array>

namespace Tovemark::Games::Brantlow::ORM {
namespace {

struct Row {
    const char* map;
    const char* action;
    const char* key;
};

/// By InputType.
constexpr std::array<Row, 12> ROWS{{
    {"", "", ""},
    {"UI", "Submit", "<Keyboard>/enter"},
    {"UI", "Cancel", "<Keyboard>/backspace"},
    {"UI", "Option", "<Keyboard>/q"},
    {"UI", "Action", "<Keyboard>/e"},
    {"", "", "<Keyboard>/leftShift"},
    {"", "", "<Keyboard>/rightShift"},
    {"", "", "<Keyboard>/escape"},
    {"GameplayManual", "Replay", "<Keyboard>/r"},
    {"GameplayManual", "Shoot", "<Keyboard>/space"},
    {"GameplayManual", "Swing[2]", "<Keyboard>/a"},
    {"GameplayManual", "Swing[1]", "<Keyboard>/d"},
}};

// A negative value becomes a huge index in the cast, so one check sends everything outside the
// table to the row of None.
const Row& RowOf(InputType type) {
    const auto index = static_cast<std::size_t>(type);
    return ROWS[index < ROWS.size() ? index : 0];
}

} // namespace

InputTypeExtensions::ActionName InputTypeExtensions::InputActionName(InputType type) {
    return {RowOf(type).map, RowOf(type).action};
}

std::string InputTypeExtensions::DefaultMapping(InputType type) {
    return RowOf(type).key;
}

} // namespace Tovemark::Games::Brantlow::ORM
