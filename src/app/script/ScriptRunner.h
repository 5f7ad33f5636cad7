#pragma once

#include "app/script/ScriptStep.h"

namespace Tovemark::App {

/// Plays an input script, and asks the application to quit when it ends or a step fails.
class ScriptRunner {
public:
    /// Reads the script and all it includes. Throws ContentError for a line that is not a step.
    /// Each shot comes the next of `shotOffsets` frames late, or early when negative, as a less exact hand would make
    /// it; the last goes for the rest.
    explicit ScriptRunner(const std::filesystem::path& file, std::vector<int> shotOffsets = {0});
    ScriptRunner(const ScriptRunner&) = delete;

    /// Runs the steps that are due; call it before each frame.
    void Step();
    bool HasFailed() const { return m_failed; }

private:
    void Read(const std::filesystem::path& file, int depth);
    ScriptStep Parse(std::string_view line, const DataNode& place) const;
    Routine Play();

    ScriptVerbs m_verbs;
    std::vector<ScriptStep> m_steps;
    RoutineScheduler m_scheduler;
    bool m_started = false;
    bool m_failed = false;
};

} // namespace Tovemark::App
