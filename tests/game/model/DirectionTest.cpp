/*
 * Checks the direction types: a 3D force that keeps length and direction apart, its random spread,
 * and the small enums for sides and ways. The force tests change one part and check that the other
 * holds; the enum tests pin down ties, zero, NaN and values without a name, where a conversion has
 * to settle on something.
 */
#include "game/GameTest.h"
#include "game/model/Direction.h"
#include "game/model/Direction3.h"

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using DirectionTest = GameTest;

TEST_F(DirectionTest, AnAuthoredForceKeepsItsLengthApartFromItsDirection) {
    // A vector this short counts as zero and loses its length as well.
    const Direction3 tiny(Vec3(0, 0, 3e-6f));
    EXPECT_EQ(tiny.Vector(), Vec3(0));
    EXPECT_EQ(tiny.Magnitude(), 0);

    Direction3 up(Vec3(0, 2, 0));
    // The sign of a magnitude is dropped, so a negative one does not turn the force round.
    up.SetMagnitude(-5);
    EXPECT_EQ(up.Vector(), Vec3(0, 5, 0));
    up.SetNormalized({3, 0, 0});
    EXPECT_THAT(up.Vector(), IsNear(Vec3(5, 0, 0), 1e-5f));
    // With no direction to follow, a length alone still gives the zero vector.
    Direction3 zero;
    zero.SetMagnitude(4);
    EXPECT_EQ(zero.Vector(), Vec3(0));

    Direction3 raw(Vec3(0, 2, 0), 1);
    EXPECT_EQ(raw.Vector(), Vec3(0, 2, 0));
    // Writes x = 0, which changes no component; the magnitude then reads 2, the vector's true
    // length, not the 1 passed in.
    raw.Set(0, 0);
    EXPECT_EQ(raw.Magnitude(), 2);
    EXPECT_THROW(raw.Set(3, 1), std::out_of_range);
    EXPECT_THROW((void)raw[-1], std::out_of_range);
    EXPECT_EQ(raw.Vector(), Vec3(0, 2, 0));

    const Direction3 a(Vec3(1, -0.5f, 0));
    const Direction3 b(Vec3(1 + 1e-6f, -0.5f + 1e-6f, 1e-6f));
    EXPECT_TRUE(a == b);
    // Equals sees the differences of a millionth that == passes over.
    EXPECT_FALSE(a.Equals(b.Vector()));
    EXPECT_TRUE(a.Equals(Vec3(a)));
    EXPECT_EQ(a.ToString(), "(1.00, -0.50, 0.00)");
    EXPECT_EQ((a * 2).Vector(), Vec3(2, -1, 0));
    EXPECT_EQ((-a + a).Magnitude(), 0);
}

TEST_F(DirectionTest, ASpreadStraysNoFurtherThanAsked) {
    const Direction3 force(Vec3(0, 0, 6));
    EXPECT_THAT(force.Spread(0).Vector(), IsNear(Vec3(0, 0, 6), 1e-5f));
    float widest = 0;
    bool turnedBack = false;
    for (int i = 0; i < 200; ++i) {
        const Direction3 strayed = force.Spread(0.3f);
        EXPECT_NEAR(strayed.Magnitude(), 6, 1e-4f);
        // Measures the straight line between two unit vectors, so 0 means no change and 2 means
        // fully turned back.
        widest = std::max(widest, glm::distance(strayed.Normalized(), Vec3(0, 0, 1)));
        const Direction3 wild = force.Spread(9);
        EXPECT_NEAR(wild.Magnitude(), 6, 1e-4f);
        turnedBack |= wild.z() < 0;
    }
    EXPECT_GT(widest, 0.1f);
    EXPECT_LT(widest, 0.6f);
    EXPECT_TRUE(turnedBack);

    const auto [center, radius] = force.GetSpreadIntersection(0);
    EXPECT_THAT(center, IsNear(Vec3(0, 0, 1), 1e-6f));
    EXPECT_EQ(radius, 0);
    // These values fit a unit sphere cut by a sphere of radius s around its tip: the centre lies
    // at 1 - s * s / 2 along the direction. For s = 2 that is -1; for the root of 2 it is 0, where
    // the radius is 1.
    EXPECT_THAT(force.GetSpreadIntersection(2).center, IsNear(Vec3(0, 0, -1), 1e-6f));
    EXPECT_NEAR(force.GetSpreadIntersection(std::sqrt(2.f)).radius, 1, 1e-6f);
}

TEST_F(DirectionTest, OneAndTwoDimensionalDirectionsConvertAndName) {
    // The longer axis wins and a tie goes to the vertical one, where a y of 0 counts as down.
    const std::pair<Vec2, Direction2D> vectors[] = {{{0, 0}, Direction2D::Down},
                                                    {{1, 1}, Direction2D::Up},
                                                    {{-2, 1}, Direction2D::Left},
                                                    {{3, -1}, Direction2D::Right},
                                                    {{0.5f, -2}, Direction2D::Down}};
    for (const auto& [vector, direction] : vectors) {
        EXPECT_EQ(ToDirection2D(vector), direction) << vector.x << ", " << vector.y;
    }
    EXPECT_EQ(ToV4Index(Direction2D::Right), 3);
    // None has no component, so callers must check for -1 before indexing a vector.
    EXPECT_EQ(ToV4Index(Direction2D::None), -1);

    EXPECT_EQ(ToDirection1D(Direction2D::Up), Direction1D::Left);
    EXPECT_EQ(ToDirection1D(Direction2D::Down), Direction1D::Right);
    EXPECT_EQ(ToDirection1D(Direction2D::None), Direction1D::None);
    // NaN fails every comparison and ends up on the Left, while 0 goes Right.
    EXPECT_EQ(ToDirection1D(std::nanf("")), Direction1D::Left);
    EXPECT_EQ(ToDirection1D(0.f), Direction1D::Right);
    EXPECT_EQ(ToDirection1D(-1), Direction1D::Left);
    EXPECT_EQ(Opposite(Direction1D::Right), Direction1D::Left);
    EXPECT_EQ(Opposite(Direction1D::None), Direction1D::Left);
    EXPECT_EQ(Opposite(Direction1D::Front), Direction1D::Back);
    EXPECT_EQ(ToIndex(Direction1D::Back), 1);

    EXPECT_EQ(ToHString(Direction1D::Right), "Right");
    EXPECT_EQ(ToVString(Direction1D::Up), "Up");
    EXPECT_EQ(ToFString(Direction1D::Back), "Back");
    EXPECT_EQ(ToHString(Direction1D::None), "None");
    EXPECT_EQ(ToHString(static_cast<Direction1D>(3)), "3");
}

} // namespace
} // namespace Tovemark::Games::Brantlow
