/*
 * Lets an option be saved only as text that begins with '{' and ends with '}'; what lies between
 * is not parsed.
 */
#include "game/save/storage/ISaveService.h"

#include "engine/core/Log.h"

namespace Tovemark::Games::Brantlow::ORM {

void ISaveService::Set(SaveGameOption key, std::string value) {
    // None skips the check and reaches the store as an empty key.
    if (key != SaveGameOption::None && !(value.starts_with('{') && value.ends_with('}'))) {
        Log::Error("Trying to save non-JSON data with SaveGameOption for key '{0}': {1}", key, value);
        throw std::invalid_argument("SaveGameOption only supports JSON data.");
    }
    Set(KeyOf(key), std::move(value));
}

} // namespace Tovemark::Games::Brantlow::ORM
