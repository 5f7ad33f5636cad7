/*
 * Gathers the figures of one run and writes them as a single JSON object. The runtime fills m_run
 * through Recording, while CountState splits game time by state, and Write closes the last
 * interval, sorts the frame times and saves the report.
 */
#include "app/StatsReport.h"

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/os/Files.h"
#include "game/model/GameStateCore.h"

#include <sys/resource.h>

namespace Tovemark::App {

void StatsReport::CountState() {
    if (m_file.empty()) {
        return;
    }
    const double now = Time::UnscaledNow();
    // The interval belongs to the state seen at the last call, so it is booked before m_state is
    // refreshed. If that call was at 10.0 and this one is at 10.5, the old state gains 0.5.
    m_secondsByState[m_state] += now - std::exchange(m_stateSince, now);
    m_state = Games::Brantlow::ORM::GameStateCore::CurrentState();
}

void StatsReport::Write() {
    if (m_file.empty()) {
        return;
    }
    CountState();
    Json secondsByState = Json::Object();
    for (const auto& [state, seconds] : m_secondsByState) {
        secondsByState.Set(EnumName(state), seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // At picks by position, so both lists must be sorted first; their frame order is lost.
    std::ranges::sort(m_run.frameCpuMs);
    std::ranges::sort(m_run.frameCpuMsOutsideLoads);
    const Json report = Json::Object({
        {"frames", m_run.frameCpuMs.size()},
        {"virtualSeconds", Time::UnscaledNow()},
        {"wallSeconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count()},
        {"cpuMsP50", At(m_run.frameCpuMs, 0.5)},
        {"cpuMsP99", At(m_run.frameCpuMs, 0.99)},
        {"cpuMsP99OutsideLoads", At(m_run.frameCpuMsOutsideLoads, 0.99)},
        {"drawCallsMax", m_run.drawCallsMax},
        {"peakRssMb", static_cast<double>(usage.ru_maxrss) / 1024},
        {"faults", Log::FaultCount()},
        {"secondsByState", std::move(secondsByState)},
    });
    Files::Write(m_file, report.Dump() + '\n');
}

float StatsReport::At(const std::vector<float>& sorted, double fraction) {
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

} // namespace Tovemark::App
