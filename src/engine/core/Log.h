#pragma once

#include "engine/core/Format.h"
#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Tovemark::Engine {

enum class LogLevel { Info, Warning, Error };

/// The process's log, usable from any thread. With arguments the text is a composite format ("{0}"); without, it is
/// written as it stands. A leading object names what the entry is about.
class Log {
public:
    using Sink = std::function<void(LogLevel level, const std::string& message, const std::string& context)>;

    template <class... Args> static void Info(std::string_view text, const Args&... args) {
        Write(LogLevel::Info, Compose(text, args...));
    }
    template <class... Args> static void Warning(std::string_view text, const Args&... args) {
        Write(LogLevel::Warning, Compose(text, args...));
    }
    template <class... Args> static void Error(std::string_view text, const Args&... args) {
        Write(LogLevel::Error, Compose(text, args...));
    }
    template <class... Args> static void Info(const Object* context, std::string_view text, const Args&... args) {
        Write(LogLevel::Info, Compose(text, args...), context);
    }
    template <class... Args> static void Warning(const Object* context, std::string_view text, const Args&... args) {
        Write(LogLevel::Warning, Compose(text, args...), context);
    }
    template <class... Args> static void Error(const Object* context, std::string_view text, const Args&... args) {
        Write(LogLevel::Error, Compose(text, args...), context);
    }

    static void Write(LogLevel level, const std::string& message, const Object* context = nullptr);

    /// Logs and counts an exception that escaped a callback.
    static void Fault(const std::exception_ptr& error, const Object* context = nullptr);
    /// Counts a fault that the caller logs in its own words.
    static void CountFault();
    static int FaultCount();

    /// Sends entries to `sink` instead of the standard error stream; an empty sink restores that.
    static void SetSink(Sink sink);

private:
    template <class... Args> static std::string Compose(std::string_view text, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(text);
        } else {
            return Format(text, args...);
        }
    }
};

/// The message of any exception.
std::string MessageOf(const std::exception_ptr& error);

/// Runs foreign code so that a fault stays local. Returns false when it threw.
template <class F> bool Guard(F&& function, const Object* context = nullptr) {
    try {
        function();
        return true;
    } catch (...) {
        Log::Fault(std::current_exception(), context);
        return false;
    }
}

} // namespace Tovemark::Engine
