#pragma once

#include "engine/core/Log.h"
#include "game/Prelude.h"

namespace Tovemark::Games::EventHandling {

class SignalHelper {
public:
    /// Writes an observer's failure to the error log. A stack trace, where the caller has one, gets links to its files.
    static void LogError(const std::exception_ptr& error, std::string_view prefix, std::string_view stackTrace = {});

    /// Runs an observer so that its failure stays with it.
    template <class F> static void Guard(F&& observer) {
        try {
            observer();
        } catch (...) {
            Log::CountFault();
            LogError(std::current_exception(), "Event");
        }
    }
};

} // namespace Tovemark::Games::EventHandling
