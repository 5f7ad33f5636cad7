/*
 * Exercises the batching of instanced renderers: how they join and leave a drawer, how drawers are
 * told apart, and how a large batch is drawn. Renderers are cloned from one inactive original, and
 * the tests then read the manager's drawers or the rendered picture.
 */
#include "game/GameTest.h"
#include "game/content/instancing/DrawerManager.h"
#include "game/content/instancing/InstancedRenderer.h"
#include "support/Picture.h"

namespace Tovemark::Games::Brantlow {
namespace {

class InstancingTest : public GameTest {
protected:
    /// Its x is also its value of the property "x".
    Ref<InstancedRenderer> Add(int x, bool shadows = false) {
        // The copy starts out inactive like its original, so its property and shadow setting are
        // in place before activation.
        const Ref<SceneObject> object = Instantiate(*m_original, nullptr, Pose{Vec3(x, 0, 0)});
        const Ref<InstancedRenderer> renderer = object->GetComponent<InstancedRenderer>();
        renderer->PropertyBlock().emplace_back("x", x);
        renderer->SetDrawShadows(shadows);
        object->SetActive(true);
        return renderer;
    }

    static const std::list<DrawerItem>& Drawers() { return DrawerManager::Instance()->Drawers(); }

    Ref<SceneObject> m_original =
        Spawn("{active: false, components: [{MeshFilter: {mesh: {box: 1}}}, {InstancedRenderer: {m_Material: {}}}]}");
};

TEST_F(InstancingTest, RegistrationIsSpreadOverFramesAndCanBeWithdrawn) {
    for (int i = 0; i < 25; ++i) {
        Add(i);
    }
    Add(25)->SetEnabled(false);
    // Of 26 renderers the last is disabled, leaving 25. Eleven are in the drawer before any frame
    // runs, the first frame brings ten more to make 21, the second the last four, and the third
    // adds nothing.
    EXPECT_EQ(Drawers().front().Count(), 11);
    for (const std::size_t drawn : {21, 25, 25}) {
        RunFrames();
        EXPECT_EQ(Graphics::InstanceCount(), drawn);
    }
}

TEST_F(InstancingTest, MatricesAndPropertiesStayWithTheirRenderer) {
    const std::array renderers{Add(0), Add(1), Add(2), Add(3)};
    const Ref<InstancedRenderer> shadowed = Add(4, true);
    // The shadow setting is part of what separates batches: four renderers share one drawer and
    // the shadowed one has its own, which goes away with it.
    EXPECT_EQ(Drawers().size(), 2);

    renderers[1]->SetEnabled(false);
    renderers[3]->transform()->SetPosition({3, 7, 0});
    Destroy(shadowed->sceneObject());
    RunFrames(2);
    ASSERT_EQ(Drawers().size(), 1);
    const DrawerItem& drawer = Drawers().front();
    // The last renderer fills the slot of the one removed, so the order 0, 1, 2, 3 becomes 0, 3,
    // 2. Its matrix and its property must move along with it.
    EXPECT_EQ(drawer.Renderers()[1], renderers[3].Get());
    EXPECT_EQ(drawer.Matrices()[1][3], Vec4(3, 7, 0, 1));
    EXPECT_THAT(drawer.PropertyBlock().GetArray("x"), testing::ElementsAre(Vec4(0), Vec4(3), Vec4(2)));
}

TEST_F(InstancingTest, KeysWithEqualHashesKeepTheirOwnBatches) {
    std::array<Mesh, 2> meshes;
    std::array<Material, 24> materials;
    // These two pairs are chosen because their hashes collide, as the last check confirms. Two
    // drawers then show that a hash match alone does not merge batches.
    for (const auto& [mesh, material] : {std::pair(0, 23), std::pair(1, 0)}) {
        const Ref<InstancedRenderer> renderer = Add(0);
        renderer->SetMesh(&meshes.at(mesh));
        renderer->SetMaterial(&materials.at(material));
        DrawerManager::Instance()->Register(*renderer, true);
    }
    ASSERT_EQ(Drawers().size(), 2);
    EXPECT_EQ(Drawers().front().Key().GetHashCode(), Drawers().back().Key().GetHashCode());
}

TEST_F(InstancingTest, InstancesPastTheFirstCallKeepTheirOwnColors) {
    Spawn("{position: [0, 0, -9], components: [Camera]}");
    std::vector matrices(1024, ComposeMatrix({3, 0, 0}, NO_ROTATION, Vec3(1)));
    // Only the last of the 1024 boxes stands at the origin, and only it is blue. Had a later draw
    // call started again from the first colour, the picture would show red there.
    matrices.back() = Mat4(1);
    std::vector colors(1024, Vec4(1, 0, 0, 1));
    colors.back() = {0, 0, 1, 1};
    PropertyBlock block;
    block.SetVectorArray(Material::BASE_COLOR, colors);

    DrawerKey(1, m_original->GetComponent<MeshFilter>()->SharedMesh(), &Material::Default(), false)
        .Draw(matrices, block, -1);
    EXPECT_THAT(Picture().AtPoint({0, 0, 0}), IsNear(Vec3(0, 0, 1), 0.02f));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
