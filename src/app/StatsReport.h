#pragma once

#include "app/Options.h"
#include "engine/runtime/Runtime.h"

#include <chrono>

namespace Tovemark::App {

/// The figures behind --stats. With an empty path nothing is recorded or written.
class StatsReport {
public:
    explicit StatsReport(std::filesystem::path file) : m_file(std::move(file)) {}

    RunStats* Recording() { return m_file.empty() ? nullptr : &m_run; }
    void Write();

private:
    /// The value at `fraction` of the way through a sorted list.
    static float At(const std::vector<float>& sorted, double fraction);

    std::filesystem::path m_file;
    RunStats m_run;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace Tovemark::App
