/*
 * Measures the interface as a frame styles, lays out and paints it. Elements hang below the root
 * of the one screen panel, either as a table of plain rows or as a spread of journal pages, and
 * the destructors of both take them off again. Each constructor ends with an untimed frame, so the
 * loops start from a tree that has already been through one. Where styling and layout are
 * reported, the panel's work figures are read before and after the loop and the difference is
 * divided by the iterations.
 */
#include "Bench.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Frame.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/paint/Painter.h"

namespace Tovemark::Bench {
namespace {

using namespace Engine;

/// Rows of a label and eight boxes on the screen's panel.
class Table {
public:
    // A row counts as ten elements: itself, its label and eight boxes. So 100 elements make 10
    // rows, and a remainder is dropped: 105 make 10 rows as well.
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
    // The screen's panel outlives the table, so rows left behind would add to the work of the next
    // benchmark.
    ~Table() { root->RemoveFromParent(); }

    /// Reports what each frame styled and laid out.
    template <class F> void Measure(benchmark::State& state, F change) const {
        const UiPanel::Work before = UiPanel::Screen().WorkDone();
        {
            const AllocationCounter allocations(state);
            // Goes 1, 0, 1, 0, so each frame is given a value that differs from the one before and
            // the change is a real one.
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

    // Initialized before the constructor's body runs, which already adds rows to it.
    const Ref<Element> root = UiPanel::Screen().Root().AddNew();
};

void UiStill(benchmark::State& state) {
    // The temporary table lives until the end of the whole expression, and so through the
    // measurement. Nothing is changed, which leaves the cost of a frame at rest.
    Table(state.range()).Measure(state, [](float) {});
}
BENCHMARK(UiStill)->Arg(100)->Arg(5000);

void UiFadeOne(benchmark::State& state) {
    const Table table(state.range());
    // One row changes however long the table is, so the two sizes show whether the cost follows
    // the change or the whole tree.
    table.Measure(state, [&](float flip) { table.root->Child(0)->SetStyle(Style::Opacity, flip); });
}
BENCHMARK(UiFadeOne)->Arg(100)->Arg(5000);

void UiRestyleAndLayOutAll(benchmark::State& state) {
    const Table table(state.range());
    // The size alternates between 21 and 20 on the table's root, above every row and label.
    table.Measure(state, [&](float flip) { table.root->SetStyle(Style::FontSize, 20 + flip); });
}
BENCHMARK(UiRestyleAndLayOutAll)->Arg(100)->Arg(1000)->Arg(5000);

void UiPaint(benchmark::State& state) {
    const Table table(state.range());
    UiMesh mesh;
    // No frame runs in this loop, so the same finished layout is painted each time, into a mesh
    // that is kept between paints.
    for (auto _ : state) {
        Painter::Paint(UiPanel::Screen(), 1, mesh);
    }
    state.counters["drawCalls"] = static_cast<double>(mesh.batches.size());
}
BENCHMARK(UiPaint)->Arg(100)->Arg(1000)->Arg(5000);

/// A spread of the journal as a leaf turns over it: two pages of four comic panels, each panel masked by its outline,
/// with a caption, stickers and a bonus, and the two faces of the turning leaf, which show two more such pages.
class Spread {
public:
    Spread() {
        root->AddStyleSheet(Assets::Load<StyleSheet>("ui/elements/Panel.css"));
        root->AddStyleSheet(Assets::Load<StyleSheet>("journal/pages/Page_A4.css"));
        root->SetStyle(Style::FlexDirection, DirectionStyle::Row);
        root->SetStyle(Style::JustifyContent, JustifyStyle::Center);
        // Leaves 0 and 1 are the pages that lie flat, side by side in the row. Leaves 2 and 3 are
        // the faces of the turning leaf and are placed by hand, at 580 and at 580 + 760 = 1340.
        for (int leaf = 0; leaf < 4; ++leaf) {
            const Ref<Element> page = root->AddNew();
            page->SetStyle(Style::Width, 760);
            page->SetStyle(Style::Height, 900);
            page->SetStyle(Style::BackgroundImage, Sprite("Paper"));
            AddPanels(*page);
            if (leaf >= 2) {
                page->SetStyle(Style::Position, PositionStyle::Absolute);
                page->SetStyle(Style::Left, 580 + 760 * (leaf - 2));
                faces.push_back(page);
            }
        }
        // Twelve drawings share six sprites, so drawing 7 shows Turn1 again. All stay in the tree
        // for the whole turn, and Step picks one by its opacity.
        for (int frame = 0; frame < 12; ++frame) {
            const Ref<Element> turn = root->AddNew();
            turn->SetStyle(Style::Position, PositionStyle::Absolute);
            turn->SetStyle(Style::Width, 928);
            turn->SetStyle(Style::Height, 1080);
            turn->SetStyle(Style::BackgroundImage, Sprite(Format("Turn{0}", frame % 6)));
            turns.push_back(turn);
        }
        Frame::Run();
    }
    ~Spread() { root->RemoveFromParent(); }

    /// One step of the turn: the faces narrow and widen, and one drawing of the leaf shows.
    void Step(int index) const {
        constexpr int MIDDLE = 6;
        for (const Ref<Element>& face : faces) {
            // The width runs from 1 at step 0 through 0.5 at step 3 to 0 at step 6, then grows
            // again to 5/6 at step 11. The cast comes before the division, which would otherwise
            // be done in whole numbers.
            face->SetStyle(Style::Scale, Vec2(static_cast<float>(std::abs(index % 12 - MIDDLE)) / MIDDLE, 1));
            // The second face shows in steps 0 to 5 and the first in steps 6 to 11, so they change
            // over when the width is 0.
            face->SetStyle(Style::Opacity, (face == faces[1]) == (index % 12 < MIDDLE) ? 1 : 0);
        }
        for (std::size_t frame = 0; frame < turns.size(); ++frame) {
            turns[frame]->SetStyle(Style::Opacity, static_cast<int>(frame) == index % 12 ? 1 : 0);
        }
    }

    const Ref<Element> root = UiPanel::Screen().Root().AddNew();
    std::vector<Ref<Element>> faces;
    std::vector<Ref<Element>> turns;

    // Public and static, so that a page made outside the constructor can be filled in the same
    // way. The style sheets are on the spread's root, so the page has to hang below it to be
    // matched against them.
    static void AddPanels(Element& page) {
        for (int index = 1; index <= 4; ++index) {
            const Ref<Element> panel = page.AddNew(Format("Panel{0}", index), "journal-panel");
            const Ref<Element> mask = panel->AddNew("BackgroundMask", "journal-panel__mask");
            mask->SetStyle(Style::BackgroundImage,
                           Assets::Load<VectorImage>(Format("journal/masks/SVG_A4_Panel{0}.yaml", index)).Get());
            // Only the background is a child of the mask. The border, number, stickers and bonus
            // are added to the panel itself, beside the mask.
            mask->AddNew("BackgroundImage", "journal-panel__background")
                ->SetStyle(Style::BackgroundImage, Sprite("Card"));
            panel->AddNew("Border", "journal-panel__border")->SetStyle(Style::BackgroundImage, Sprite("Mat"));
            panel->AddNew<Label>("Number", "journal-panel__number")->SetText(Format("0{0}", index));
            for (int sticker = 0; sticker < 3; ++sticker) {
                const Ref<Element> each = panel->AddNew("Sticker", "journal-panel__sticker");
                // The three stickers stand at 16, 82 and 148.
                each->SetStyle(Style::Left, 16 + 66 * sticker);
                each->SetStyle(Style::BackgroundImage, Sprite("Medal"));
            }
            const Ref<Element> bonus = panel->AddNew("Bonus", "journal-panel__bonus");
            bonus->AddNew("BonusSticker", "journal-panel__bonus-sticker")->SetStyle(Style::BackgroundImage, Sprite("Rosette"));
            bonus->AddNew<Label>("BonusNumbers")->SetText("2/3");
        }
    }

private:
    // Inside this class the name Sprite means this function, which is why the asset type is
    // written as Engine::Sprite. "Card" loads journal/art/Book.png[Card].
    static Background Sprite(std::string_view name) {
        return Assets::Load<Engine::Sprite>(Format("journal/art/Book.png[{0}]", name)).Get();
    }
};

/// A frame of a page turn, painted as the screen would be.
void UiTurnPage(benchmark::State& state) {
    const Spread spread;
    UiMesh mesh;
    const UiPanel::Work before = UiPanel::Screen().WorkDone();
    {
        const AllocationCounter allocations(state);
        int index = 0;
        for (auto _ : state) {
            // The index only grows; Step takes it modulo 12, so a long run repeats the whole turn.
            spread.Step(index++);
            Frame::Run();
            Painter::Paint(UiPanel::Screen(), 1, mesh);
        }
    }
    const UiPanel::Work after = UiPanel::Screen().WorkDone();
    state.counters["styled"] = {double(after.styled - before.styled), benchmark::Counter::kAvgIterations};
    state.counters["laidOut"] = {double(after.laidOut - before.laidOut), benchmark::Counter::kAvgIterations};
    state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
}
BENCHMARK(UiTurnPage);

/// A page of panels moved between two containers, as the journal does with the pages of a turn: it and all below are
/// matched against the sheets again, among them the book's and its pages'.
void UiMovePage(benchmark::State& state) {
    const Spread spread;
    spread.root->AddStyleSheet(Assets::Load<StyleSheet>("journal/Book.css"));
    spread.root->AddStyleSheet(Assets::Load<StyleSheet>("journal/pages/Pages.css"));
    // The shelf is below the same root, so the page has the same sheets above it in either place.
    const Ref<Element> shelf = spread.root->AddNew();
    const Ref<Element> page = spread.root->Child(0);
    const UiPanel::Work before = UiPanel::Screen().WorkDone();
    {
        const AllocationCounter allocations(state);
        // exchange returns the old value: the first pass gets false and moves the page to the
        // shelf, the second gets true and moves it back. The page therefore changes its parent in
        // each iteration.
        bool shelved = false;
        for (auto _ : state) {
            (std::exchange(shelved, !shelved) ? spread.root : shelf)->Add(page);
            Frame::Run();
        }
    }
    const UiPanel::Work after = UiPanel::Screen().WorkDone();
    state.counters["styled"] = {double(after.styled - before.styled), benchmark::Counter::kAvgIterations};
}
BENCHMARK(UiMovePage);

/// A new page of panels made, styled and laid out beside a spread, as a turn brings one, and let go again.
void UiNewPage(benchmark::State& state) {
    const Spread spread;
    for (auto _ : state) {
        const Ref<Element> page = spread.root->AddNew();
        Spread::AddPanels(*page);
        Frame::Run();
        // Taken off within the loop, so the tree is the same size at the start of each iteration.
        // The removal is part of the time.
        page->RemoveFromParent();
    }
}
BENCHMARK(UiNewPage);

} // namespace
} // namespace Tovemark::Bench
