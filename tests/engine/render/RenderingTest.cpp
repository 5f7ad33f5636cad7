/*
 * Spawns small scenes in front of one fixed camera and reads the colors that a Picture shows at
 * points given in world space. The camera stands at z -12 and looks towards positive z, so an
 * object's visible face is the one with the smaller z. Quality level and edge overrides are global
 * settings, changed between pictures to compare the results. A few tests check the drawing
 * machinery without a picture: draw calls, quad order, screen points and particle life.
 */
#include "engine/assets/Assets.h"
#include "engine/os/Window.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gpu/Gpu.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace Tovemark::Engine {
namespace {

constexpr Vec3 RED{1, 0, 0};
constexpr Vec3 BLUE{0, 0, 1};
constexpr Vec3 WHITE{1};

class RenderingTest : public EngineTest {
protected:
    // Sky and haze are white, so a point where nothing is drawn reads as WHITE.
    RenderingTest() { Spawn("{position: [0, 3, -12], components: [{Camera: {skyColor: '#fff', hazeColor: '#fff'}}]}"); }

    Ref<SceneObject> Solid(const std::string& pose, const std::string& mesh) {
        return Spawn("{" + pose + ", components: [{MeshRenderer: {mesh: " + mesh + "}}]}");
    }
};

TEST_F(RenderingTest, AHeadlessRunOpensNoDeviceUntilAScreenshot) {
    Solid("position: [0, 3, 0]", "{box: 2, color: '#f00'}");
    RunFrames(3);
    // This has to be checked before the first Picture, since taking one opens the device.
    EXPECT_FALSE(Gpu::IsOpen());
    EXPECT_THAT(Picture().AtPoint({0, 3, -1}), IsNear(RED, 0.02f));
}

TEST_F(RenderingTest, InkClosesRoundASolidEvenAgainstItsOwnColor) {
    // Neither the sphere nor the wall behind it has a color or shade, so both come out white and
    // only the ink can tell them apart.
    Solid("position: [0, 3, 0]", "{sphere: 2, shade: 0}");
    Solid("position: [0, 3, 3]", "{box: [20, 20, 1], shade: 0}");
    for (const int quality : {0, 1, 2}) {
        Graphics::SetQualityLevel(quality);
        const Picture picture;
        for (int degrees = 0; degrees < 360; ++degrees) {
            // Turns the up axis about the line of sight, one point on the circle for each degree.
            const Vec3 out = AngleAxis(static_cast<float>(degrees), Axis::FORWARD) * Axis::UP;
            float darkest = 1;
            // Radii from 1.80 to 2.19 in the plane of the sphere's center. Seen from 12 away, the
            // outline of a sphere of radius 2 falls at about 2.03, so the line must cross this
            // stretch.
            for (int step = 180; step < 220; ++step) {
                darkest = std::min(darkest, picture.AtPoint(Vec3(0, 3, 0) + out * (static_cast<float>(step) / 100)).r);
            }
            ASSERT_LT(darkest, 0.5f) << degrees << " degrees at quality " << quality;
        }
        // The inside stays white, so a sphere that was dark all over would not pass.
        EXPECT_THAT(picture.AtPoint({1, 3, -2}), IsNear(WHITE, 0.02f));
    }
}

TEST_F(RenderingTest, SketchedLinesChangeUnlessTheOverridesHoldThem) {
    Solid("position: [0, 3, 0]", "{sphere: 2}");
    const auto changesOverTime = [] {
        const Picture before;
        RunSeconds(0.4);
        return before != Picture();
    };
    EXPECT_TRUE(changesOverTime());
    // Zero holds the lines as they are but leaves them sketched.
    EdgeEffect::ChangesPerSecondOverride = 0;
    EXPECT_FALSE(changesOverTime());
    // Taken while the lines are held still, so a difference from the next picture can only come
    // from turning the sketching off.
    const Picture sketched;
    EdgeEffect::SketchEdgesOverride = false;
    EXPECT_FALSE(sketched == Picture());
}

TEST_F(RenderingTest, AMirroredSolidShowsItsOutsideAndAFlattenedOneNothing) {
    // The blue box lies inside the red one. If mirroring left the winding reversed, the near red
    // face would be culled and would no longer cover what is within.
    const std::string mesh = "[{box: 2, color: '#f00'}, {box: 1, color: '#00f'}]";
    Solid("position: [-3, 3, 0], scale: [-1, 1, 1]", mesh);
    Solid("position: [3, 3, 0], scale: 0", mesh);
    const Picture picture;
    EXPECT_THAT(picture.AtPoint({-3, 3, -0.5f}), IsNear(RED, 0.02f));
    EXPECT_THAT(picture.AtPoint({3, 3, 0}), IsNear(WHITE, 0.02f));
}

TEST_F(RenderingTest, ShadowsFallOnTheGroundExceptAtTheLowestQuality) {
    // The slab is 1 thick and centered at -0.5, which puts the ground's surface at y 0.
    Solid("position: [0, -0.5, 0]", "{box: [40, 1, 40]}");
    Solid("position: [3, 4, 0]", "{box: [3, 0.2, 3]}");
    // The light falls at a slant, so the shadow of the plate at x 3 lands beside it, where the
    // camera sees the ground uncovered.
    const Vec3 shaded(0.8f, 0, 1.6f);
    EXPECT_LT(Picture().AtPoint(shaded).r, 0.9f);
    // A point clear of the shadow, to show that the ground is not simply dark everywhere.
    EXPECT_THAT(Picture().AtPoint({-4, 0, 0}), IsNear(WHITE, 0.02f));
    Graphics::SetQualityLevel(0);
    EXPECT_THAT(Picture().AtPoint(shaded), IsNear(WHITE, 0.02f));
}

TEST_F(RenderingTest, CopiesOfAMeshShareTheirDrawCalls) {
    const auto drawCalls = [] {
        // Emptied first, so the count covers this one draw alone.
        FrameStats::Current() = {};
        Graphics::Draw();
        return FrameStats::Current().drawCalls;
    };
    const Ref<SceneObject> first = Solid("position: [0, 3, 0]", "{box: 0.1}");
    const int forOne = drawCalls();
    for (int i = 0; i < 999; ++i) {
        Instantiate(*first);
    }
    // Equal, not just smaller than a thousand times as many: the copies must add no call at all.
    EXPECT_EQ(drawCalls(), forOne);
}

TEST_F(RenderingTest, SolidsHideSpritesAndCatchDecals) {
    Texture blue({1, 1});
    blue.SetPixel({0, 0}, {0, 0, 1, 1});
    AddAsset("blue.png", EncodePng(blue));
    AddAsset("blue.png.sprites", "Dot: {rect: [0, 0, 1, 1], slice: 0}");
    Solid("position: [0, 3, 0]", "{box: 2, color: '#f00'}");
    // It stands behind the box but is wider, so it shows at x 2 and is hidden at x -0.5.
    Spawn("{position: [0, 3, 2], components: [{SpriteRenderer: {sprite: 'blue.png[Dot]', height: 5}}]}");
    const Ref<SceneObject> decal = Spawn(
        "{position: [0.5, 3, -1], components: [{DecalProjector: {size: 0.5, material: {picture: 'blue.png[Dot]'}}}]}");
    // Half faded, the decal lets half of the red through, which gives (0.5, 0, 0.5) below.
    decal->GetComponent<DecalProjector>()->SetFadeFactor(0.5f);

    const Picture picture;
    EXPECT_THAT(picture.AtPoint({-0.5f, 3, -1}), IsNear(RED, 0.02f));
    EXPECT_THAT(picture.AtPoint({2, 3, 2}), IsNear(BLUE, 0.02f));
    EXPECT_THAT(picture.AtPoint({0.5f, 3, -1}), IsNear((RED + BLUE) / 2.f, 0.02f));
}

TEST_F(RenderingTest, PicturesFromFilesAreHalvedInASmallWindowBelowTheTopQuality) {
    Texture stripes({2, 2});
    // Row 0 is red and row 1 blue. Halving the picture to a single pixel blends the two into (0.5,
    // 0, 0.5).
    for (const Int2& pixel : {Int2(0, 0), Int2(1, 0)}) {
        stripes.SetPixel(pixel, {1, 0, 0, 1});
        stripes.SetPixel(pixel + Int2(0, 1), {0, 0, 1, 1});
    }
    AddAsset("stripes.png", EncodePng(stripes));
    AddAsset("stripes.png.sprites", "All: {rect: [0, 0, 2, 2], slice: 0}");
    Spawn("{position: [0, 3, 2], components: [{SpriteRenderer: {sprite: 'stripes.png[All]', height: 5}}]}");
    // The halving depends on a small window, so the rest would mean nothing in a taller one.
    ASSERT_LE(Window::Size().y, 720);

    Graphics::SetQualityLevel(2);
    // Near the top of a sprite that reaches from y 0.5 to 5.5, where row 1 is shown at full size.
    EXPECT_THAT(Picture().AtPoint({0, 5.3f, 2}), IsNear(BLUE, 0.02f));
    Graphics::SetQualityLevel(1);
    EXPECT_THAT(Picture().AtPoint({0, 5.3f, 2}), IsNear((RED + BLUE) / 2.f, 0.02f));
    // Only the driver holds what it draws with; the file's own pixels can still be read.
    EXPECT_EQ(Assets::Load<Texture>("stripes.png")->Pixels()[0], 255);
    // Byte 10 is the blue of pixel (0, 1): two pixels of four bytes come before it, then its own
    // red and green.
    EXPECT_EQ(Assets::Load<Texture>("stripes.png")->Pixels()[10], 255);
}

TEST_F(RenderingTest, APictureFromAFileIsDecodedOnAWorkerAndNotOverPixelsWrittenSince) {
    // A headless run has no device until a picture is taken, and the textures below need one to be
    // sent to.
    const Picture opensTheDevice;
    Texture blue({1, 1});
    blue.SetPixel({0, 0}, {0, 0, 1, 1});
    for (const char* address : {"blue.png", "red.png"}) {
        AddAsset(address, EncodePng(blue));
        AddAsset(std::string(address) + ".sprites", "Dot: {rect: [0, 0, 1, 1], slice: 0}");
    }
    const Ref<Texture> loaded = Assets::Load<Texture>("blue.png");
    const Ref<Texture> written = Assets::Load<Texture>("red.png");
    // The write follows at once, so pixels decoded from the file must not replace it, whether they
    // are ready before or after.
    written->Prepare();
    written->SetPixel({0, 0}, {1, 0, 0, 1});
    // The first request cannot be met yet and gives null. Frames have to run before the texture is
    // there.
    EXPECT_EQ(loaded->OnGpuWhenReady(), nullptr);
    // In turn, after the other one.
    ASSERT_TRUE(RunUntil([&] { return loaded->OnGpuWhenReady() != nullptr; }, 0.1));

    Spawn("{position: [-2, 3, 2], components: [{SpriteRenderer: {sprite: 'blue.png[Dot]', height: 2}}]}");
    Spawn("{position: [2, 3, 2], components: [{SpriteRenderer: {sprite: 'red.png[Dot]', height: 2}}]}");
    const Picture picture;
    EXPECT_THAT(picture.AtPoint({-2, 3, 2}), IsNear(BLUE, 0.02f));
    // The file holds blue, so red proves that the written pixel was kept.
    EXPECT_THAT(picture.AtPoint({2, 3, 2}), IsNear(RED, 0.02f));
}

TEST_F(RenderingTest, QuadsGoFarToNearThenOnTheScreenAndEqualOnesKeepTheirOrder) {
    DrawList list;
    list.Begin(*Camera::Current());
    // The tag goes into the red channel, which is how a quad is recognized after sorting.
    const auto add = [&](float z, bool onScreen, float tag) {
        list.Add(Quad{.corners = Quad::CornersOf({0, 0, 1, 1}, ComposeMatrix({0, 0, z}, NO_ROTATION, Vec3(1))),
                      .color = {tag, 0, 0, 1},
                      .onScreen = onScreen});
    };
    // Enough of them that the sort does not fall back on insertion, which keeps equal ones in order anyway.
    std::vector<float> near;
    std::vector<float> far;
    // Added first and at a depth between the others, yet it belongs last because it is on the
    // screen.
    add(5, true, -1);
    // NAN compares false with everything, which would break the order a sort relies on. It is
    // expected after the other world quads and before the one on the screen.
    add(NAN, false, -2);
    for (int i = 0; i < 40; ++i) {
        // Every third quad is far, so the two depths arrive mixed. The result should read 0, 3,
        // ... 39, then 1, 2, 4, ... 38, then -2 and -1.
        const bool isFar = i % 3 == 0;
        add(isFar ? 9 : 1, false, static_cast<float>(i));
        (isFar ? far : near).push_back(static_cast<float>(i));
    }
    list.End();

    std::vector<float> expected = far;
    std::ranges::copy(near, std::back_inserter(expected));
    expected.insert(expected.end(), {-2, -1});
    std::vector<float> order;
    std::ranges::transform(list.Quads(), std::back_inserter(order), [](const Quad& drawn) { return drawn.color.r; });
    EXPECT_EQ(order, expected);
}

TEST_F(RenderingTest, WorldTextStandsUprightAboutItsObject) {
    Spawn("{position: [0, 3, 0], components: [{TextRenderer: {text: T, size: 6, color: '#f00'}}]}");
    const Picture picture;
    // Counts the columns, a tenth apart, in which red appears at one or more of 41 heights between
    // the two given.
    const auto widthAt = [&](float fromY, float toY) {
        std::set<int> columns;
        for (int x = -30; x <= 30; ++x) {
            for (int step = 0; step <= 40; ++step) {
                const Vec3 point(static_cast<float>(x) / 10, Lerp(fromY, toY, static_cast<float>(step) / 40), 0);
                if (glm::distance(picture.AtPoint(point), RED) < 0.1f) {
                    columns.insert(x);
                }
            }
        }
        return columns.size();
    };
    EXPECT_GT(widthAt(0, 3), 0);
    // A T has its bar above its stem. Upside down, or not centered on y 3, the upper half would
    // not be more than twice as wide.
    EXPECT_GT(widthAt(3, 6), 2 * widthAt(0, 3));
}

TEST_F(RenderingTest, ScreenPointsLeadBackIntoTheWorld) {
    const Ref<Camera> camera = Camera::Current();
    // Turned about two axes, so that a mixed-up axis or sign cannot cancel out on the way back.
    camera->transform()->SetEulerAngles({10, 30, 0});
    const Vec3 point(4, 1, 2);
    EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), IsNear(point, 1e-3f));
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderingTest, ParticlesReportOnceWhenTheLastIsGone) {
    const Ref<ParticleSystem> system =
        Spawn("components: [{ParticleSystem: {burst: 5, rate: 10, duration: 1, lifetime: 2}}]")
            ->GetComponent<ParticleSystem>();
    int stops = 0;
    system->OnStopped += [&] { ++stops; };
    system->Play();
    RunSeconds(1.5);
    // 5 at once and 10 over the one second of emission make 15. After 1.5 seconds none has reached
    // its lifetime of 2; the tolerance allows for frame steps.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(2);
    // The last particle appears at about 1 second and is gone at about 3, while 3.5 have passed.
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace Tovemark::Engine
