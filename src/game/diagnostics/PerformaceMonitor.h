#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/diagnostics/AreaChart.h"
#include "game/diagnostics/PerformanceData.h"

#include <thread>

namespace Tovemark::Games::Debugging {

/// Measures the frame rate, the heap and the processor load, and writes the figures and their charts into its data
/// asset; without one it does nothing. There is no collector, so the collection count stays 0.
class PerformaceMonitor : public Component {
public:
    static void Describe(Type<PerformaceMonitor>& type);

    static float FPSTime() { return static_cast<float>(Time::RealTime()); }
    float TimeWindow() const { return m_chartWidth / 10 * m_ChartScale; }
    /// Over the last 50 frames, so too high until there have been that many.
    float CalculateFps() const;

    void GenerateFPSGraph(int width, int height);
    void GenerateGCGraph(int width, int height);
    void GenerateGCAllocGraph(int width, int height);
    void GenerateCPUGraph(int width, int height);

private:
    struct Graph {
        bool collect;
        std::optional<TimeList<float>> timeline;
        std::optional<AreaChart> chart;
    };
    static constexpr int NO_NEW_FIGURE = -1;

    void OnFirstFrame() override;
    void OnFrame() override;

    void PublishFigures(float fps);
    void Sample(Graph& graph, float value) const;
    /// False when the graph is not shown.
    bool PrepareChart(Graph& graph, int width, int height) const;
    static Ref<Texture> Generate(Graph& graph, int width, int height);
    void UpdateCpuUsage(const std::stop_token& stop);

    Ref<PerformanceData> m_Data;
    bool m_Show = true;
    bool m_ShowDetail = true;
    bool m_ShowAverage = false;
    bool m_ShowMedian = false;
    float m_UpdateInterval = 0.5f;
    /// In sixtieths of a second, of which only whole seconds count.
    int m_HistoryUpdateInterval = 15;
    float m_ChartScale = 1;

    Graph m_fps{true};
    Graph m_gc{false};
    Graph m_gcAlloc{true};
    Graph m_cpu{true};
    std::array<float, 50> m_frameDeltaTimes{};
    std::size_t m_lastFrameIndex = 0;
    int m_processorCount = 0;
    float m_chartWidth = 220;
    std::optional<double> m_lastGenerated;
    std::atomic<int> m_sampledLoad = NO_NEW_FIGURE;
    /// Last, so that it has ended before anything it uses is freed.
    std::jthread m_cpuThread;
};

} // namespace Tovemark::Games::Debugging
