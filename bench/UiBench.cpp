#include "Bench.h"
#include "engine/scene/Frame.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/paint/Painter.h"

namespace Tovemark::Bench {
namespace {

using namespace Engine;

/// Rows of a label and eight boxes on the screen's panel.
class Table {
public:
    explicit Table(std::int64_t elements) {
        for (int i = 0; i < elements / 10; ++i) {
            const Ref<Element> row = root->AddNew();
            row->SetStyle(Style::FlexDirection, DirectionStyle::Row);
            row->AddNew<Label>()->SetText("Row");
            for (int cell = 0; cell < 8; ++cell) {
                row->AddNew()->SetStyle(Style::FlexGrow, 1);
            }
        }
        Frame::Run();
    }
    ~Table() { root->RemoveFromParent(); }

    /// Reports what each frame styled and laid out.
    template <class F> void Measure(benchmark::State& state, F change) const {
        const UiPanel::Work before = UiPanel::Screen().WorkDone();
        {
            const AllocationCounter allocations(state);
            float flip = 0;
            for (auto _ : state) {
                change(flip = 1 - flip);
                Frame::Run();
            }
        }
        const UiPanel::Work after = UiPanel::Screen().WorkDone();
        state.counters["styled"] = {double(after.styled - before.styled), benchmark::Counter::kAvgIterations};
        state.counters["laidOut"] = {double(after.laidOut - before.laidOut), benchmark::Counter::kAvgIterations};
    }

    const Ref<Element> root = UiPanel::Screen().Root().AddNew();
};

void UiStill(benchmark::State& state) {
    Table(state.range()).Measure(state, [](float) {});
}
BENCHMARK(UiStill)->Arg(100)->Arg(5000);

void UiFadeOne(benchmark::State& state) {
    const Table table(state.range());
    table.Measure(state, [&](float flip) { table.root->Child(0)->SetStyle(Style::Opacity, flip); });
}
BENCHMARK(UiFadeOne)->Arg(100)->Arg(5000);

void UiRestyleAndLayOutAll(benchmark::State& state) {
    const Table table(state.range());
    table.Measure(state, [&](float flip) { table.root->SetStyle(Style::FontSize, 20 + flip); });
}
BENCHMARK(UiRestyleAndLayOutAll)->Arg(100)->Arg(1000)->Arg(5000);

void UiPaint(benchmark::State& state) {
    const Table table(state.range());
    UiMesh mesh;
    for (auto _ : state) {
        Painter::Paint(UiPanel::Screen(), 1, mesh);
    }
    state.counters["drawCalls"] = static_cast<double>(mesh.batches.size());
}
BENCHMARK(UiPaint)->Arg(100)->Arg(1000)->Arg(5000);

} // namespace
} // namespace Tovemark::Bench
