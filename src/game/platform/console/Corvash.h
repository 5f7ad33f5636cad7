/*
 * Forwards messages to the engine log through static helpers that share one formatter, and limits
 * how often an action runs. Each Throttler keeps a single timestamp for both Run overloads, so a
 * call through either one starts the cooldown for the other.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/ProcessFigures.h"

namespace CorvashSaveGame {

using namespace Tovemark::Engine;

/// The layer's log helper.
struct Corvash {
    /// Neither changes anything.
    static constexpr bool EnableInfo = true;
    static constexpr bool ForceStackTrace = false;

    /// It has no state, so any instance will do.
    static Corvash Instance() { return {}; }
    static void SetInstance(const Corvash&) {}
    static void InitCorvash() { Log::Info("Init corvash"); }

    static void Info(const std::string& message, bool addStackTrace = false) {
        Log::Info(GetMessage(message, addStackTrace));
    }
    static void Warn(const std::string& message, bool addStackTrace = false) {
        Log::Warning(GetMessage(message, addStackTrace));
    }
    static void Error(const std::string& message, bool addStackTrace = false) {
        Log::Error(GetMessage(message, addStackTrace));
    }

    static std::string GetMessage(const std::string& message, bool addStackTrace) {
        return message + (addStackTrace ? "\n$" + ProcessFigures::StackTrace() : "") + ".";
    }
};

/// Drops the calls that come within a cooldown of game time.
class Throttler {
public:
    void Run(const std::function<void()>& action, float cooldownSeconds) {
        if (Time::Now() - lastCallTime >= cooldownSeconds) {
            // Set before the action runs, so an action that throws, or is null, still uses up the
            // cooldown. With a cooldown of 2, a call at 10 runs, one at 11.5 is dropped and one at
            // 12 runs.
            lastCallTime = Time::Now();
            if (action) {
                action();
            }
        }
    }

    // T is deduced from arg alone, which lets callers pass a plain lambda as the action.
    template <class T>
    void Run(const std::type_identity_t<std::function<void(T)>>& action, T arg, float cooldownSeconds) {
        Run([&] { action ? action(arg) : void(); }, cooldownSeconds);
    }

private:
    // Minus infinity lets the first call through, however long the finite cooldown is.
    double lastCallTime = -std::numeric_limits<double>::infinity();
};

} // namespace CorvashSaveGame
