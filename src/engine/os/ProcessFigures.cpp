/*
 * Gathers figures from /proc, the C library and the scheduler, each call standing alone and
 * keeping no state. Values that cannot be had turn into a harmless default, such as 0 ticks or one
 * processor.
 */
#include "engine/os/ProcessFigures.h"

#include "engine/core/Text.h"

#include <execinfo.h>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Tovemark::Engine::ProcessFigures {
namespace {

/// 0 for a process that has gone, or may not be read.
double TicksOf(const std::filesystem::path& process) {
    // Counted after the last bracket, where a leading space makes item 0 empty: the state is item
    // 1, user time 12 and system time 13.
    constexpr std::size_t USER_TIME = 12;
    std::string line;
    // If the file cannot be opened the line stays empty; rfind then gives npos, npos + 1 wraps to
    // 0, and both fields read as 0.
    std::getline(std::ifstream(process / "stat"), line);
    // The name before the fields may hold anything, but it ends with the last bracket.
    const std::vector<std::string> fields = Split(line.substr(line.rfind(')') + 1), ' ');
    const auto field = [&](std::size_t i) {
        return i < fields.size() ? ParseNumber<double>(fields[i]).value_or(0) : 0;
    };
    return field(USER_TIME) + field(USER_TIME + 1);
}

} // namespace

int ProcessorCount() {
    // hardware_concurrency may return 0 when it does not know.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

double TotalProcessorSeconds() {
    double ticks = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; entry != end; entry.increment(error)) {
        // Only the entries of /proc named by a number are processes.
        if (ParseNumber<int>(entry->path().filename().string())) {
            ticks += TicksOf(entry->path());
        }
    }
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted separately.
    return heap.uordblks + heap.hblkhd;
}

void LowerThreadPriority() {
    constexpr int BELOW_NORMAL = 5;
    // On Linux a thread id here changes that thread alone.
    setpriority(PRIO_PROCESS, gettid(), BELOW_NORMAL);
}

void NameThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

std::string StackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // The array and its strings are one allocation, so a single free releases both.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    return names ? Join(std::vector<std::string>(names.get(), names.get() + count), "\n") : std::string();
}

} // namespace Tovemark::Engine::ProcessFigures
