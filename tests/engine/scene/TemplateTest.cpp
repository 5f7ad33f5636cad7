/*
 * Checks how YAML files become templates, assets and live objects, from catalog lookup and reading
 * on a worker to cloning, release and error messages. Small asset and component types stand in for
 * real ones: a Lever holds each kind of reference, a Paint can point to another Paint, and a
 * Sketch shows whether a worker prepared it. Most tests build on Switch.yaml, which the fixture
 * adds. Requests finish only in a frame or through WaitForCompletion, so the checks before and
 * after RunFrames are not interchangeable.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ReadAhead.h"
#include "engine/core/Threads.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

using namespace testing;

NAMED_ENUM(Mood, int, Calm, Cross = 4);

struct Paint : Asset {
    static void Describe(Type<Paint>& type) { type.Field("color", &Paint::color).Field("next", &Paint::next); }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this)); }
    Color color;
    Ref<Paint> next;
};

/// Tells whether a worker prepared it: ten times its lines.
struct Sketch : Asset {
    static void Describe(Type<Sketch>& type) { type.Field("lines", &Sketch::lines); }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this)); }
    // Returns nothing for text that is no Sketch and fails on a negative count. The result is only
    // kept for the asset to pick up; the asset still reads its own fields.
    static std::optional<int> Prepare(const DataNode& text) {
        if (!text.IsMap() || !text.Find("lines")) {
            return std::nullopt;
        }
        const int count = ReadAs<int>(text.At("lines"));
        if (count < 0) {
            text.Fail("too few lines");
        }
        return count * 10;
    }
    void LoadData(const DataNode& data, ReadContext& context) override {
        Asset::LoadData(data, context);
        // Null when nothing was prepared, including when Prepare failed. The -1 then tells such a
        // Sketch from a prepared one, whose number is zero or more.
        const int* made = ReadAhead::Preparation<int>();
        prepared = made ? *made : -1;
    }
    int lines = 0;
    int prepared = -1;
};

// Puts a reference inside a struct inside a list, so that cloning has to find it at that depth
// too.
struct Wire {
    static void Describe(Type<Wire>& type) { type.Field("to", &Wire::to); }
    Ref<Component> to;
};

struct Lever : Component {
    static void Describe(Type<Lever>& type) {
        type.Field("power", &Lever::power)
            .Field("mood", &Lever::mood)
            .Field("target", &Lever::target)
            .Field("wires", &Lever::wires)
            .Field("paint", &Lever::paint)
            .Field("sketch", &Lever::sketch);
    }
    // Shows whether the hooks have run, which they must not for an object inside a template.
    void OnCreate() override { created = true; }

    float power = 1;
    Mood mood = Mood::Calm;
    Ref<SceneObject> target;
    std::vector<Wire> wires;
    Ref<Paint> paint;
    Ref<Sketch> sketch;
    bool created = false;
};

struct TemplateTest : EngineTest {
    TemplateTest() {
        // The names have to be known before a text that uses them is read.
        Types::Register<Lever, Paint, Sketch>();
        // The Lever points at the child Knob, and its wire at one of Knob's two Levers, told apart
        // by id. Both paints are written as equal maps.
        AddAsset("Switch.yaml", R"(
components:
  - Lever: {power: 2, mood: Cross, target: Knob, wires: [{to: "Knob:second"}], paint: {color: "#f00"}}
children:
  - name: Knob
    components: [Lever, {Lever: {id: second, enabled: false, paint: {color: "#f00"}}}]
)");
    }
};

TEST_F(TemplateTest, EachUseAndEachCloneKeepsItsOwnReferences) {
    // The second use has no name and takes Switch from its file. Under "set", ":Lever" means the
    // component on the used object itself and Knob its child. The target Left/Knob is looked up
    // from the outer root, not from within Switch.
    const Ref<SceneObject> first = Spawn(R"(
children:
  - {use: Switch.yaml, name: Left}
  - use: Switch.yaml
    position: [1, 2, 3]
    set:
      ":Lever": {power: 5, target: Left/Knob}
      Knob: {tag: Metal}
)");
    const Ref<SceneObject> second = Instantiate(*first);

    // The same checks run on the original and the clone. As each path is looked up below its own
    // root, a clone still pointing into the original would fail.
    for (const Ref<SceneObject>& root : {first, second}) {
        const Ref<Lever> left = root->Find("Left")->GetComponent<Lever>();
        const Ref<Lever> right = root->Find("Switch")->GetComponent<Lever>();
        EXPECT_EQ(left->power, 2);
        EXPECT_EQ(left->target, root->Find("Left/Knob"));
        EXPECT_EQ(right->power, 5);
        // Not named under "set", so the file's value stays.
        EXPECT_EQ(right->mood, Mood::Cross);
        EXPECT_EQ(right->target, root->Find("Left/Knob"));
        // Index 1 is the Lever with the id second, which the file also disables.
        EXPECT_EQ(right->wires.at(0).to, root->Find("Switch/Knob")->GetComponents<Lever>().at(1));
        EXPECT_FALSE(right->wires.at(0).to->Enabled());
        EXPECT_EQ(right->transform()->Position(), Vec3(1, 2, 3));
        EXPECT_EQ(root->Find("Switch/Knob")->Tag(), "Metal");
        EXPECT_EQ(right->paint, right->wires.at(0).to.As<Lever>()->paint) << "equal maps share one asset";
    }
}

TEST_F(TemplateTest, IsInertAndItsClonesOutliveIt) {
    const LoadHandle handle = Assets::LoadAsync("Switch.yaml");
    EXPECT_FALSE(handle.IsDone());
    RunFrames();
    const Ref<Template> loaded = handle.Result<Template>();
    // Cloning through a component copies its whole object and gives back the matching component of
    // the copy.
    const Ref<Lever> clone = Instantiate(*loaded->Root().GetComponent<Lever>());
    EXPECT_FALSE(loaded->Root().GetComponent<Lever>()->created);
    EXPECT_TRUE(clone->created);

    // A second request for the same file, finished without a frame. Each of the two handles keeps
    // the template loaded and needs its own Release.
    const LoadHandle other = Assets::LoadAsync("Switch.yaml").WaitForCompletion();
    handle.Release();
    RunFrames();
    EXPECT_TRUE(loaded) << "the other request still counts";
    other.Release();
    RunFrames();
    // With the last request released, a frame removes the template. The clone below still has its
    // paint and its own Knob.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(clone->paint->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(clone->target->Name(), "Knob");
}

TEST_F(TemplateTest, AddressesLabelsAndCyclesGiveOneInstanceForEachFile) {
    AddAsset("paints/A.yaml", "{type: Paint, next: paints/B.yaml}");
    // Closes the circle: First Paint is the catalog's address for A, which in turn names B.
    AddAsset("paints/B.yaml", "{type: Paint, next: First Paint}");
    AddAsset("catalog.yaml",
             "{addresses: {First Paint: paints/A.yaml}, labels: {Paints: [paints/B.yaml, '*/A.yaml']}}");

    const auto paints = Assets::LoadAllAsync("Paints").WaitForCompletion().Results<Paint>();
    // The label lists B first and finds A by its pattern, so paints[0] is B and paints[1] is A.
    ASSERT_THAT(paints, SizeIs(2));
    EXPECT_EQ(paints[0]->next, paints[1]);
    EXPECT_EQ(paints[1]->next, paints[0]);
    EXPECT_EQ(Assets::Load<Paint>("First Paint"), paints[1]);
    EXPECT_EQ(Assets::LoadAsync("Nothing").WaitForCompletion().Status(), LoadStatus::Failed);
    // An unknown address shows in the request's status alone and logs nothing.
    EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(TemplateTest, RequestsAreReadOnAWorkerThreadWithWhatTheirFilesName) {
    // Shelf names Switch.yaml and paints/Red.yaml only in its text, so the worker must follow what
    // it reads to have them parsed as well.
    AddAsset("Shelf.yaml", "children: [{use: Switch.yaml}, {components: [Lever: {paint: paints/Red.yaml}]}]");
    AddAsset("paints/Red.yaml", "{type: Paint, color: '#f00'}");
    AddAsset("crates/A.yaml", "{name: A}");
    AddAsset("Broken.yaml", "children: ]");
    AddAsset("boxes/B.yaml", "{name: B}");
    // The tag is spelled like the label Boxes. Reading ahead follows it too, which is why
    // boxes/B.yaml is expected to be parsed although nothing requests it.
    AddAsset("Loose.yaml", "{name: Loose, tag: Boxes}");
    AddAsset("catalog.yaml",
             "{labels: {Crates: ['crates/*.yaml'], Boxes: ['boxes/*.yaml']}, addresses: {Loose: Loose.yaml}}");
    const auto parsed = [](const char* path) { return Catalog::Find(path)->IsParsed(); };

    const LoadHandle shelf = Assets::LoadAsync("Shelf.yaml");
    const LoadHandle broken = Assets::LoadAsync("Broken.yaml");
    const LoadHandle group = Assets::LoadAllAsync("Crates");
    Assets::Prefetch("Loose");
    // Waits for the workers but runs no frame, so parsing is over while no request is done.
    Threads::Settle();
    for (const char* path : {"Shelf.yaml", "Switch.yaml", "paints/Red.yaml", "crates/A.yaml", "Loose.yaml", "boxes/B.yaml"}) {
        EXPECT_TRUE(parsed(path)) << path;
    }
    EXPECT_FALSE(shelf.IsDone()) << "only the frame loop finishes a request";

    RunFrames();
    EXPECT_EQ(shelf.Result<Template>()->Root().Children().size(), 2U);
    EXPECT_EQ(group.Status(), LoadStatus::Succeeded);
    EXPECT_EQ(broken.Status(), LoadStatus::Failed) << "a mistake found on the worker is the request's";
    EXPECT_THAT(broken.Error(), HasSubstr("Broken.yaml:1: illegal flow end"));
    // The mistake was met on the worker but is logged just once.
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("illegal flow end")));
}

TEST_F(TemplateTest, AssetsTakeWhatTheWorkerPreparedOfTheirText) {
    // Has to come before the loads, since the worker prepares a text while reading it.
    ReadAhead::AddPreparer<Sketch>(&Sketch::Prepare);
    AddAsset("sketches/A.yaml", "{type: Sketch, lines: 3}");
    AddAsset("sketches/B.yaml", "{type: Sketch, lines: 4}");
    // Fails in Prepare, while LoadData takes the -1 without complaint.
    AddAsset("sketches/Torn.yaml", "{type: Sketch, lines: -1}");
    AddAsset("Easel.yaml", "components: [Lever: {sketch: {lines: 2}}, Lever: {sketch: sketches/Torn.yaml}]");

    const LoadHandle a = Assets::LoadAsync("sketches/A.yaml");
    const LoadHandle easel = Assets::LoadAsync("Easel.yaml");
    // Waiting may overtake the worker, so only the lines of this one are certain and its
    // preparation is not checked.
    const Ref<Sketch> b = Assets::LoadAsync("sketches/B.yaml").WaitForCompletion().Result<Sketch>();
    RunFrames();
    // Three lines, times ten on the worker.
    EXPECT_EQ(a.Result<Sketch>()->prepared, 30);
    const auto levers = easel.Result<Template>()->Root().GetComponents<Lever>();
    ASSERT_THAT(levers, SizeIs(2));
    EXPECT_EQ(levers[0]->sketch->prepared, 20) << "written in place";
    // The failed preparation is dropped and the text read again, so lines is -1 as written and
    // prepared stays at its default.
    EXPECT_EQ(levers[1]->sketch->prepared, -1) << "a mistake is the main thread's to find";
    EXPECT_EQ(levers[1]->sketch->lines, -1);
    EXPECT_EQ(b->lines, 4) << "waited for at once, whether the worker was done or not";
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLine) {
    // The order matters: Bad6.yaml is the seventh entry and uses itself by that number, so a case
    // put in before it would break it.
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Leaver]", "'Leaver' is not a type of component"},
        {"components: [Lever: {powr: 1}]", "Lever has no field 'powr'"},
        {"components: [Lever: {power: lots}]", "'lots' is not a valid number"},
        {"components: [Lever: {mood: Glad}]", "'Glad' is not a Mood (Calm, Cross)"},
        {"components: [Lever: {target: Ghost}]", "there is no object 'Ghost'"},
        {"components: [Lever: {paint: Switch.yaml}]", "'Switch.yaml' is not a Paint"},
        {"children: [use: Bad6.yaml]", "'Bad6.yaml' uses itself"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"colour: red", "an object has no 'colour'"},
        {"name: Twice", "'name' is given twice"},
        {"children: ]", "illegal flow end"},
    };
    std::vector<std::string> expected;
    for (const auto& [line, message] : cases) {
        // The number of messages so far is the index of the case, from Bad0 on.
        const std::string file = Format("Bad{0}.yaml", expected.size());
        AddAsset(file, std::string("name: Bad\n") + line);
        expected.push_back(Format("assets/{0}:2: {1}", file, message));
    }
    // Other findings may be listed as well; only these have to be among them.
    EXPECT_THAT(ContentCheck::Run(), IsSupersetOf(expected));
}

} // namespace
} // namespace Tovemark::Engine
