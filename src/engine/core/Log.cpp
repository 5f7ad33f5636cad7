/*
 * Passes log entries to the installed sink, or to the standard error stream when there is none,
 * and counts faults. One mutex covers both the sink and the writing, so entries from different
 * threads come out one at a time. The fault count is atomic and needs no lock.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <fmt/core.h>
#include <mutex>

namespace Tovemark::Engine {
namespace {

struct Output {
    // Recursive, because the sink runs under the lock and may log in turn on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
};

// Never destroyed: destructors of static objects may log.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

std::atomic<int> s_faults;

} // namespace

void Log::Write(LogLevel level, const std::string& message, const Object* context) {
    static constexpr std::array LABELS{"info", "warning", "error"};
    // The name is fetched before locking, so LogName does not run under this call's lock.
    const std::string contextName = context ? context->LogName() : std::string();

    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, message, contextName);
        return;
    }
    const std::string about = context ? " (" + contextName + ")" : "";
    std::fputs(fmt::format("{}: {}{}\n", LABELS[static_cast<std::size_t>(level)], message, about).c_str(), stderr);
}

void Log::Fault(const std::exception_ptr& error, const Object* context) {
    // Counted first, so the fault is on record even if writing it throws.
    CountFault();
    Write(LogLevel::Error, "Unhandled exception: " + MessageOf(error), context);
}

void Log::CountFault() {
    ++s_faults;
}

int Log::FaultCount() {
    return s_faults;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Tovemark::Engine
