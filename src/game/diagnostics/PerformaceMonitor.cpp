/*
 * Turns frame times, heap size and processor load into figures, timelines and chart textures on
 * the data asset. The frame callbacks do all the writing to that asset; the background thread only
 * measures processor time and hands its newest result over through the atomic m_sampledLoad. In a
 * frame the figures are published first, then sampled into the timelines, and the charts are drawn
 * last from what the timelines hold. Clearing m_Show stops a frame after the load is taken over,
 * clearing m_ShowDetail stops it after the figures.
 */
#include "game/diagnostics/PerformaceMonitor.h"

#include "engine/os/ProcessFigures.h"
#include "engine/scene/Scenes.h"

#include <condition_variable>
#include <numeric>

namespace Tovemark::Games::Debugging {

void PerformaceMonitor::Describe(Type<PerformaceMonitor>& type) {
    type.Field("m_Data", &PerformaceMonitor::m_Data)
        .Field("m_Show", &PerformaceMonitor::m_Show)
        .Field("m_ShowDetail", &PerformaceMonitor::m_ShowDetail)
        .Field("m_ShowAverage", &PerformaceMonitor::m_ShowAverage)
        .Field("m_ShowMedian", &PerformaceMonitor::m_ShowMedian)
        .Field("m_UpdateInterval", &PerformaceMonitor::m_UpdateInterval)
        .Field("m_HistoryUpdateInterval", &PerformaceMonitor::m_HistoryUpdateInterval)
        .Field("m_ChartScale", &PerformaceMonitor::m_ChartScale);
    // The member pointer is captured by value because the accessors can be called after this
    // function has returned.
    const auto collectSwitch = [&](const char* name, Graph PerformaceMonitor::*graph) {
        type.Property(
            name, [graph](PerformaceMonitor& monitor) { return (monitor.*graph).collect; },
            [graph](PerformaceMonitor& monitor, bool collect) { (monitor.*graph).collect = collect; });
    };
    collectSwitch("m_CollectFPS", &PerformaceMonitor::m_fps);
    collectSwitch("m_CollectGC", &PerformaceMonitor::m_gc);
    collectSwitch("m_CollectGCAlloc", &PerformaceMonitor::m_gcAlloc);
    collectSwitch("m_CollectCPU", &PerformaceMonitor::m_cpu);
}

// Fifty frames of 0.02 seconds add up to 1 second and give 50. Slots not yet filled add no time
// but still count as frames, so a single frame of 0.02 seconds gives 2500. A sum of 0 gives 0
// instead of a division by zero.
float PerformaceMonitor::CalculateFps() const {
    const double seconds = std::accumulate(m_frameDeltaTimes.begin(), m_frameDeltaTimes.end(), 0.0);
    return seconds > 0 ? static_cast<float>(static_cast<double>(m_frameDeltaTimes.size()) / seconds) : 0;
}

void PerformaceMonitor::OnFirstFrame() {
    if (!m_Data) {
        SetEnabled(false);
        return;
    }
    // Half the processors, but at least 1, because the load is divided by it. It must be set
    // before the thread starts, which reads it without a lock.
    m_processorCount = std::max(1, ProcessFigures::ProcessorCount() / 2);
    m_cpuThread = std::jthread([this](const std::stop_token& stop) { UpdateCpuUsage(stop); });
    m_Data->SetCPUThreads(ProcessFigures::ProcessorCount());
    m_Data->SetSceneName(Scenes::ActiveName());
}

void PerformaceMonitor::OnFrame() {
    // The exchange takes the figure and marks it as used in one step, so a load is published once
    // and none stored in between is lost. It comes before the check of m_Show, so the load stays
    // current while the rest is hidden.
    if (const int load = m_sampledLoad.exchange(NO_NEW_FIGURE); load != NO_NEW_FIGURE) {
        m_Data->SetCPU(load);
    }
    if (!m_Show) {
        return;
    }
    m_frameDeltaTimes[m_lastFrameIndex] = Time::UnscaledDelta();
    m_lastFrameIndex = (m_lastFrameIndex + 1) % m_frameDeltaTimes.size();
    const float fps = CalculateFps();
    PublishFigures(fps);
    if (!m_ShowDetail) {
        return;
    }

    Sample(m_fps, fps);
    // These read back what PublishFigures has written, so it has to run first. The heap figure
    // changes at most every tenth frame, though a sample is added in each.
    Sample(m_gc, static_cast<float>(m_Data->GC()));
    Sample(m_gcAlloc, static_cast<float>(m_Data->GCAlloc()));
    Sample(m_cpu, static_cast<float>(m_Data->CPU()));
    // Integer division: the default of 15 gives 0, so the charts are redrawn as soon as the clock
    // has moved on, while 150 gives 2 and waits for more than two seconds.
    const int wholeSeconds = m_HistoryUpdateInterval / 60;
    if (!m_lastGenerated || Time::Now() - *m_lastGenerated > wholeSeconds) {
        constexpr int WIDTH = 220;
        constexpr int HEIGHT = 100;
        GenerateFPSGraph(WIDTH, HEIGHT);
        GenerateGCGraph(WIDTH, HEIGHT);
        GenerateGCAllocGraph(WIDTH, HEIGHT);
        GenerateCPUGraph(WIDTH, HEIGHT);
        m_lastGenerated = Time::Now();
    }
}

void PerformaceMonitor::PublishFigures(float fps) {
    m_Data->SetFPS(RoundToInt(std::trunc(fps)));
    // A copy refreshed only every 60th frame, which holds still long enough to be read.
    if (Time::FrameCount() % 60 == 0) {
        m_Data->SetFPSConsistant(m_Data->FPS());
    }
    if (Time::FrameCount() % 10 == 0) {
        m_Data->SetGC(0);
        // The shift divides by 1,048,576 and drops the rest, so 5,000,000 bytes are shown as 4.
        m_Data->SetGCAlloc(static_cast<int>(ProcessFigures::HeapBytes() >> 20));
        // The switches are written before OnFrame returns for a cleared m_ShowDetail; otherwise
        // turning the detail off would never reach the asset.
        m_Data->SetShowFPS(m_ShowDetail && m_fps.collect);
        m_Data->SetShowGC(m_ShowDetail && m_gc.collect);
        m_Data->SetShowGCAlloc(m_ShowDetail && m_gcAlloc.collect);
        m_Data->SetShowCPU(m_ShowDetail && m_cpu.collect);
    }
}

// The timeline is made with the first collected sample, so a graph that is switched off costs
// nothing. With the default scale its window is 220 / 10 * 1 = 22 seconds, and Add drops what is
// older.
void PerformaceMonitor::Sample(Graph& graph, float value) const {
    if (graph.collect) {
        (graph.timeline ? *graph.timeline : graph.timeline.emplace(TimeWindow())).Add(FPSTime(), value);
    }
}

// Generate dereferences both the chart and the timeline, so it may be called only after this has
// returned true. The chart is created once and kept for later calls.
bool PerformaceMonitor::PrepareChart(Graph& graph, int width, int height) const {
    const bool shown = m_ShowDetail && graph.collect && graph.timeline;
    if (shown && !graph.chart) {
        graph.chart.emplace(width, height).GapThreshold = 0.25f;
    }
    return shown;
}

Ref<Texture> PerformaceMonitor::Generate(Graph& graph, int width, int height) {
    graph.chart->Generate(*graph.timeline, width, height);
    return graph.chart->Texture();
}

void PerformaceMonitor::GenerateFPSGraph(int width, int height) {
    if (PrepareChart(m_fps, width, height)) {
        AreaChart& chart = *m_fps.chart;
        chart.ShowMedian = m_ShowMedian;
        chart.ShowAverage = m_ShowAverage;
        chart.OrangeThreshold = 58;
        chart.RedThreshold = 44;
        chart.MinValue = 0;
        chart.MaxValue = 60;
        // Picks up a changed m_ChartScale. A shorter window drops samples only at the next Add,
        // not here.
        m_fps.timeline->SetTimeWindow(TimeWindow());
        m_Data->SetFPSTexture(Generate(m_fps, width, height));
    }
}

void PerformaceMonitor::GenerateGCGraph(int width, int height) {
    if (PrepareChart(m_gc, width, height)) {
        m_Data->SetGCTexture(Generate(m_gc, width, height));
    }
}

void PerformaceMonitor::GenerateGCAllocGraph(int width, int height) {
    if (PrepareChart(m_gcAlloc, width, height)) {
        m_gcAlloc.timeline->SetTimeWindow(TimeWindow());
        m_Data->SetGCAllocTexture(Generate(m_gcAlloc, width, height));
    }
}

void PerformaceMonitor::GenerateCPUGraph(int width, int height) {
    if (PrepareChart(m_cpu, width, height)) {
        m_Data->SetCPUTexture(Generate(m_cpu, width, height));
    }
}

void PerformaceMonitor::UpdateCpuUsage(const std::stop_token& stop) {
    ProcessFigures::LowerThreadPriority();
    // The machine's load belongs to the machine's clock, also in a scripted run.
    const std::chrono::milliseconds interval(std::max(1, RoundToInt(m_UpdateInterval * 1000)));
    // Guards no shared data; the condition variable needs a lock to wait on. The stop token wakes
    // the wait at once, so the thread does not sit out the interval when it is told to end.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any wake;
    double previous = ProcessFigures::TotalProcessorSeconds();
    while (!wake.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); })) {
        const double total = ProcessFigures::TotalProcessorSeconds();
        // A process that exits takes its time out of the total.
        const double used = std::max(0.0, total - std::exchange(previous, total));
        // With an interval of 0.5 seconds and a divisor of 4, one second of processor time gives 1
        // * 100 / 0.5 / 4 = 50. The clamp above keeps the result from going negative, where it
        // could be mistaken for NO_NEW_FIGURE.
        m_sampledLoad = RoundToInt(std::trunc(used * 100 / m_UpdateInterval / m_processorCount));
    }
}

} // namespace Tovemark::Games::Debugging
