/*
 * Tests the debugging tools: time series and the charts drawn from them, the performance overlay,
 * the asset monitor's listing and the cheats. Charts are checked pixel by pixel, and the monitor
 * through the text it puts out. Loads and sampled figures arrive over several frames, so those
 * tests start the work, run frames and then read the result.
 */
#include "engine/assets/Assets.h"
#include "engine/os/ProcessFigures.h"
#include "game/GameTest.h"
#include "game/diagnostics/AssetMonitor.h"
#include "game/diagnostics/CheatManager.h"
#include "game/diagnostics/ListHelper.h"
#include "game/diagnostics/PerformaceMonitor.h"
#include "game/model/GameModeState.h"
#include "game/save/SaveGame.h"

#include <regex>

namespace Tovemark::Games::Debugging {
namespace {

using namespace testing;
using DiagnosticsTest = GameTest;

// The 22 is the span of time a series keeps, counted back from its newest sample.
TimeList<float> Series(std::initializer_list<TimeListItem<float>> samples) {
    TimeList<float> series(22);
    for (const TimeListItem<float>& sample : samples) {
        series.Add(sample);
    }
    return series;
}

/// The green of a column's bottom pixel, which tells the three colours apart, and how many rows are filled.
std::pair<int, int> ColumnOf(const AreaChart& chart, int x) {
    // Four bytes a pixel, with the bottom row first, so the green of column x in that row is at 4
    // * x + 1.
    const std::span<const std::uint8_t> pixels = chart.Texture()->Pixels();
    int rows = 0;
    for (int y = 0; y < chart.Texture()->Size().y; ++y) {
        // Counts opaque pixels, so it suits only charts with an opaque fill over a background that
        // is not.
        rows += pixels[4 * (x + y * chart.Texture()->Size().x) + 3] == 255;
    }
    return {pixels[4 * x + 1], rows};
}

TEST_F(DiagnosticsTest, ASeriesKeepsItsWindowAndItsExtremes) {
    TimeList<float> series = Series({{0, 5}, {10, 7}, {22, 6}});
    // The sample at 0 is exactly 22 old and still kept. Adding one at 23 makes it too old, so the
    // lowest value rises from 5 to 6.
    EXPECT_EQ(series.MinValue(), 5);
    series.Add(23, 6.5f);
    EXPECT_THAT(series.Keys(), ElementsAre(10, 22, 23));
    EXPECT_EQ(series.MinValue(), 6);
    // Removal goes by the key alone, as the -1 matches no stored value. With the 7 gone, the
    // highest value falls to 6.5.
    series.Remove({10, -1});
    EXPECT_EQ(series.MaxValue(), 6.5f);
    series.Set(22, 1);
    // Adding under a key that exists changes nothing, whereas Set overwrites.
    series.Add(22, 9);
    EXPECT_EQ(series[22], 1);
    // Sorted, the values are 1, 2, 3, 4. An even count gives the upper of the middle two and not
    // their mean of 2.5.
    EXPECT_EQ(ListHelper::Median(Series({{0, 4}, {1, 1}, {2, 3}, {3, 2}})), 3);
}

TEST_F(DiagnosticsTest, AChartColoursByThresholdRoundsToEvenAndLeavesGaps) {
    AreaChart chart(3, 100);
    chart.MinValue = 0;
    chart.MaxValue = 60;
    chart.OrangeThreshold = 58;
    chart.RedThreshold = 44;
    // 30 is under both thresholds, 50 under the orange one alone and 60 under neither. On a range
    // of 60 and 100 rows, 50 comes to 83.3 rows and fills 83.
    for (const auto& [value, green, rows] : {std::tuple{30.f, 204, 50}, {50.f, 235, 83}, {60.f, 255, 100}}) {
        chart.Generate(Series({{0, value}, {1, value}}), -1, -1);
        EXPECT_EQ(ColumnOf(chart, 1), std::pair(green, rows)) << value;
    }
    chart.Generate(Series({{0, 0}, {1, 5}}), 3, 61);
    EXPECT_EQ(ColumnOf(chart, 1).second, 3);
    chart.GapThreshold = 0.25f;
    // The samples lie 0.3 apart, more than the threshold of 0.25, so the column between them stays
    // empty.
    chart.Generate(Series({{0, 9}, {0.3f, 9}}), -1, -1);
    EXPECT_EQ(ColumnOf(chart, 1).second, 0);

    AreaChart flat(3, 3);
    // Both samples have the same time and value, so either range is zero and dividing by it would
    // give no usable position. One row must still be drawn.
    flat.Generate(Series({{1, 2}, {1, 2}}), -1, -1);
    EXPECT_EQ(ColumnOf(flat, 0).second, 1) << "empty ranges";
}

TEST_F(DiagnosticsTest, AChartWritesEachChannelOfItsColoursAsGivenAlphaIncluded) {
    AreaChart chart(2, 2, {1, 1, 1, 0.5f}, {0.2f, 0.4f, 0.6f, 0.25f});
    // A flat series fills just the bottom row, which leaves the top one to show the background.
    chart.Generate(Series({{0, 3}, {1, 3}}), -1, -1);
    const std::span<const std::uint8_t> pixels = chart.Texture()->Pixels();
    const auto pixel = [&](int index) { return std::vector<int>(&pixels[4 * index], &pixels[4 * index] + 4); };
    // A channel is scaled by 255 and rounded: 0.25 gives 63.75 and so 64, and 0.5 gives 127.5 and
    // so 128.
    EXPECT_THAT(pixel(0), ElementsAre(51, 102, 153, 64)) << "the filled bottom row";
    EXPECT_THAT(pixel(3), ElementsAre(255, 255, 255, 128)) << "the background above it";
}

TEST_F(DiagnosticsTest, TheSamplingThreadStartsFromABaselineAndFiguresReachTheOverlay) {
    const Ref<SceneObject> overlay = Spawn("use: diagnostics/PerformanceMonitor.yaml");
    const Ref<PerformanceData> data = Assets::Load<PerformanceData>("diagnostics/PerformanceData.yaml");
    std::optional<int> firstLoad;
    data->PropertyChanged += [&](PerformanceData&, std::string_view name) {
        // Keeps only the first processor figure, since later ones would hide a wrong start.
        firstLoad = name == "m_CPU" && !firstLoad ? data->CPU() : firstLoad;
    };
    RunSeconds(1.1);
    EXPECT_NEAR(data->FPS(), 60, 1);
    EXPECT_EQ(data->GC(), 0);
    EXPECT_TRUE(data->FPSTexture());
    EXPECT_FALSE(data->GCTexture() || data->ShowGC());
    EXPECT_EQ(overlay->GetComponent<ScreenDocument>()->Root()->Find<Label>("m_FPS")->Text(),
              std::to_string(data->FPS()));

    // The sampling thread runs in real time, which simulated frames do not wait for, hence the
    // sleep between them.
    while (!firstLoad) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        RunFrames();
    }
    EXPECT_THAT(*firstLoad, AllOf(Ge(0), Le(5000))) << "200 is every processor busy; a late sample reads higher";
}

TEST_F(DiagnosticsTest, TheAssetMonitorListsRunningFinishedAndFailedLoads) {
    EXPECT_EQ(AssetMonitor::FormatSize(1023) + AssetMonitor::FormatSize(1536), "B 1023KB 1.50");
    // Padding counts only visible characters: "MB 5.00" has seven, so two spaces follow, whatever
    // the length of the colour tags.
    EXPECT_EQ(AssetMonitor::FillString(AssetMonitor::FormatSize(5 << 20), 9), "<color=yellow>MB 5.00</color>  ");

    const Ref<AssetMonitor> monitor = Spawn("use: diagnostics/AssetMonitor.yaml")->GetComponent<AssetMonitor>();
    RunFrames(2);
    Assets::LoadAsync("Assets/UI/Atlas[icon]");
    Assets::LoadAsync("audio/play/Kick.ogg");
    monitor->Scan();
    RunFrames();
    // The name in brackets becomes the title, and the rest is shown without its leading "Assets/".
    EXPECT_THAT(monitor->Out(), HasSubstr("00%      \t<b>icon</b> <i><color=#CCCCCC>UI/Atlas</color></i>\n"));
    RunFrames();
    EXPECT_THAT(monitor->Out(), HasSubstr("<color=red>FAILED   \t<b>icon</b> <i>UI/Atlas</i></color>\n"));
    EXPECT_THAT(monitor->Out(), ContainsRegex("KB [0-9.]+ +\t<b>Kick.ogg</b>"));
}

/// The count and the size in bytes of the monitor's total line, to the precision it shows.
std::pair<int, double> TotalOf(const std::string& listing) {
    std::smatch match;
    EXPECT_TRUE(
        std::regex_search(listing, match, std::regex(R"(Total: (\d+) \| Size: (?:<color=\w+>)?(\w+) ([0-9.]+))")));
    // The unit stands before the number, so "KB 1.50" is read as 1.50 * 1024, or 1536 bytes.
    const std::map<std::string, double> units = {{"B", 1}, {"KB", 0x1p10}, {"MB", 0x1p20}, {"GB", 0x1p30}};
    return {std::stoi(match[1]), std::stod(match[3]) * units.at(match[2])};
}

TEST_F(DiagnosticsTest, TheAssetMonitorsTotalGrowsByWhatAFinishedLoadReports) {
    const Ref<AssetMonitor> monitor = Spawn("use: diagnostics/AssetMonitor.yaml")->GetComponent<AssetMonitor>();
    // A finished load is listed first, so that the total starts above zero and the test measures
    // growth.
    const LoadHandle earlier = Assets::LoadAsync("audio/play/Kick.ogg");
    ASSERT_TRUE(RunUntil([&] { return earlier.IsDone(); }));
    monitor->Scan();
    RunFrames();
    const auto [countBefore, sizeBefore] = TotalOf(monitor->Out());
    ASSERT_GT(sizeBefore, 0);

    const LoadHandle load = Assets::LoadAsync("sprites/Effects.png");
    ASSERT_FALSE(load.IsDone()) << "the size is read once the load is over";
    monitor->Scan();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    RunFrames();
    const auto [countAfter, sizeAfter] = TotalOf(monitor->Out());
    const auto reported = static_cast<double>(load.Result()->MemorySize());
    EXPECT_EQ(countAfter, countBefore + 1);
    // Both totals are rounded, each by up to 0.005 MB, so their difference can be off by 0.01 MB.
    EXPECT_NEAR(sizeAfter - sizeBefore, reported, 0.01 * 0x1p20) << "two decimals of a megabyte";
    EXPECT_THAT(monitor->Out(),
                HasSubstr(AssetMonitor::FillString(AssetMonitor::FormatSize(std::llround(reported)), 9) +
                          "\t<b>Effects.png</b>"));
}

TEST_F(DiagnosticsTest, CheatsOpenWorldsAndReportTheirFailures) {
    using namespace Brantlow;
    const Ref<CheatManager> cheats = Spawn("components: [CheatManager]")->GetComponent<CheatManager>();
    cheats->UnlockWorldB();
    // A cheat called before the stores exist must not bring the save game into being.
    EXPECT_FALSE(SaveGame::IsInitialized());
    Spawn("use: scenes/parts/Stores.yaml");
    cheats->ExecuteCheat("B", Bind(cheats.Get(), &CheatManager::UnlockWorldB));
    cheats->UnlockAllStickers();
    EXPECT_EQ(LevelData::GetLevelById(42)->StickerCount(), 3);

    cheats->CompleteCurrentLevel();
    // Four cheat calls have come before this, so the figure is no plain tally of calls.
    EXPECT_EQ(GameModeState::CheatsUsed(), 1U);
    cheats->ExecuteCheat("Bad", [] { throw std::runtime_error("no"); });
    EXPECT_THAT(m_log.Errors(), testing::Contains("[CheatManager] Failed to execute cheat 'Bad': no"));
    // Only the cheat that succeeded through ExecuteCheat is announced. The one that threw was
    // caught and logged, and direct calls leave no notification.
    EXPECT_THAT(cheats->Notifications(), ElementsAre(Field(&CheatManager::Notification::message, "Cheat: B")));
}

} // namespace
} // namespace Tovemark::Games::Debugging
