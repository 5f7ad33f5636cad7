#include "app/StatsReport.h"

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/os/Files.h"

#include <sys/resource.h>

namespace Tovemark::App {

void StatsReport::Write() {
    if (m_file.empty()) {
        return;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ranges::sort(m_run.frameCpuMs);
    const Json report = Json::Object({
        {"frames", m_run.frameCpuMs.size()},
        {"virtualSeconds", Time::UnscaledNow()},
        {"wallSeconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count()},
        {"cpuMsP50", CpuMsAt(0.5)},
        {"cpuMsP99", CpuMsAt(0.99)},
        {"drawCallsMax", m_run.drawCallsMax},
        {"peakRssMb", static_cast<double>(usage.ru_maxrss) / 1024},
        {"faults", Log::FaultCount()},
    });
    Files::Write(m_file, report.Dump() + '\n');
}

float StatsReport::CpuMsAt(double fraction) const {
    const std::vector<float>& sorted = m_run.frameCpuMs;
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

} // namespace Tovemark::App
