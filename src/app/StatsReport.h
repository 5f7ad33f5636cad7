#pragma once

#include "app/Options.h"
#include "engine/runtime/Runtime.h"
#include "game/model/GameState.h"

#include <chrono>
#include <map>

namespace Tovemark::App {

/// The figures behind --stats. With an empty path nothing is recorded or written.
class StatsReport {
public:
    explicit StatsReport(std::filesystem::path file) : m_file(std::move(file)) {}

    RunStats* Recording() { return m_file.empty() ? nullptr : &m_run; }
    /// Books the game time since the last call to the state that held through it; call it before each frame.
    void CountState();
    void Write();

private:
    /// The value at `fraction` of the way through a sorted list.
    static float At(const std::vector<float>& sorted, double fraction);

    std::filesystem::path m_file;
    RunStats m_run;
    std::map<Games::Brantlow::ORM::GameState, double> m_secondsByState;
    Games::Brantlow::ORM::GameState m_state{};
    double m_stateSince = 0;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace Tovemark::App
