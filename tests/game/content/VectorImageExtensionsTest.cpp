/*
 * Tests whether a point in image coordinates from 0 to 1 hits a vector image's outline, and what
 * an image without any outline answers.
 */
#include "game/content/VectorImageExtensions.h"

#include "engine/assets/Assets.h"
#include "game/GameTest.h"

namespace Tovemark::Games::Brantlow {
namespace {

using VectorImageExtensionsTest = GameTest;

TEST_F(VectorImageExtensionsTest, OnlyTheDrawnShapeIsHit) {
    AddAsset("corner.yaml",
             "{type: VectorImage, size: [4, 2], outlines: [[[0, 0], [2, 0], [2, 1], [4, 1], [4, 2], [0, 2]]]}");
    const VectorImage& image = *Assets::Load<VectorImage>("corner.yaml");
    // The outline is an L that lacks the corner with x above 2 and y below 1. The point (0.6, 0.4)
    // scales by the size 4 by 2 to (2.4, 0.8), inside that gap. The far corner (1, 1) still counts
    // as a hit.
    const std::vector<std::pair<Vec2, bool>> cases{
        {{0.2f, 0.2f}, true}, {{1, 1}, true}, {{0.6f, 0.4f}, false}, {{1.01f, 0.7f}, false}, {{NAN, 0.5f}, false}};
    for (const auto& [uv, hit] : cases) {
        EXPECT_EQ(VectorImageExtensions::OverlapsPoint(image, uv), hit) << uv.x << ", " << uv.y;
    }
}

TEST_F(VectorImageExtensionsTest, AnEmptyImageIsHitEverywhereAndLoggedOnce) {
    const VectorImage image;
    EXPECT_TRUE(VectorImageExtensions::OverlapsPoint(image, {0.1f, 0.9f}));
    EXPECT_TRUE(VectorImageExtensions::OverlapsPoint(image, {1, 0}));
    EXPECT_EQ(m_log.Errors().size(), 1);
}

} // namespace
} // namespace Tovemark::Games::Brantlow
