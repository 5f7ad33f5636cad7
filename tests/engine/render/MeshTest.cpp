/*
 * Builds meshes from short YAML texts and checks their geometry: enclosed volume, number of
 * regions, the line named in an error, and equality between a mesh loaded as an asset and one made
 * by PrepareMesh. The fixture's Load wraps a parts text in an asset file and loads it, while the
 * last test writes its own files so that it can also cover whole-mesh texts.
 */
#include "engine/render/Mesh.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Yaml.h"
#include "engine/render/mesh/MeshReader.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {
namespace {

class MeshTest : public EngineTest {
protected:
    Ref<Mesh> Load(const std::string& parts) {
        // A new path for each call keeps one test's meshes from being taken for one another.
        const std::string path = Format("mesh{0}.yaml", m_count++);
        AddAsset(path, "type: Mesh\nparts: " + parts);
        return Assets::Load<Mesh>(path);
    }

    int m_count = 0;
};

/// Right only for a surface that is closed and faces outwards everywhere.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int offset) {
            // Moving the origin changes nothing for a closed surface. With a face missing or
            // turned it does change the sum, and a face whose plane ran through the origin would
            // otherwise add zero and go unnoticed.
            return mesh.vertices[mesh.indices[i + offset]].position + Vec3(1, 2, 3);
        };
        // Signed volume of the tetrahedron between the origin and this triangle. The winding gives
        // the sign, so far sides add and near sides subtract until only the enclosed space is
        // left.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, EveryShapeIsClosedAndOfItsSize) {
    // The extruded L has an area of 3, times depth 2 makes 6. The cone's four-sided base of radius
    // 1 has an area of 2, so 2 * 3 / 3 = 2. In the group, two unit boxes are stretched to 4,
    // repeated to 12 and copied to 24; its negative scale must not turn the volume negative.
    const std::vector<std::pair<std::string, float>> cases{
        {"{box: [1, 2, 3]}", 6},
        {"{sphere: [1, 2, 1], sides: 40}", 8 * PI / 3},
        {"{cylinder: [1, 2], sides: 40}", 2 * PI},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{capsule: [1, 4], sides: 40}", 2 * PI + 4 * PI / 3},
        {"{torus: [2, 0.5], sides: 40}", 0.9f * PI * PI},
        {"{lathe: [[1, 1], [1, 0]], sides: 40}", PI},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], depth: 2}", 6},
        {"{rod: [[0, 0, 0], [0, 5, 0], [0, 10, 0]], radius: 0.5, sides: 40}", 2.5f * PI + PI / 6},
        {"{box: 1, at: [2, 0, 2], mirror: xz}", 4},
        {"{group: [{box: 1}, {box: 1}], scale: [-2, 1, 1], repeat: 3, step: [0, 2, 0], copies: [0, 9]}", 24}};
    for (const auto& [parts, volume] : cases) {
        // Flat sides fall a little short of the round shape: a 40-sided circle has about 0.4
        // percent less area.
        EXPECT_NEAR(Volume(Load(parts)->Data()), volume, volume * 0.03f) << parts;
    }
}

TEST_F(MeshTest, OnlyCornersDivideAShapeIntoRegions) {
    // A cylinder has its side and two ends, a four-sided cone its four sides and a base. The
    // capsule's ends run smoothly into its side, so it stays one region, and merge joins even a
    // box and a sphere.
    const std::vector<std::pair<std::string, std::size_t>> cases{{"{box: 1}", 6},
                                                                 {"{cylinder: [1, 1]}", 3},
                                                                 {"{capsule: [1, 4]}", 1},
                                                                 {"{cone: [1, 1], sides: 4}", 5},
                                                                 {"{star: [4, 1, 0.8], smooth: true, depth: 1}", 3},
                                                                 {"{group: [{box: 1}, {sphere: 1}], merge: true}", 1}};
    for (const auto& [parts, count] : cases) {
        std::set<float> regions;
        for (const MeshVertex& vertex : Load(parts)->Data().vertices) {
            regions.insert(vertex.region);
        }
        EXPECT_EQ(regions.size(), count) << parts;
    }
}

TEST_F(MeshTest, MistakesNameTheirLine) {
    for (const std::string part : {"{ball: 1}", "{box: 1, colour: ink}", "{rod: [0]}", "{box: 1, mirror: w}"}) {
        EXPECT_FALSE(Load("\n  - {box: 1}\n  - " + part));
        EXPECT_THAT(m_log.Errors().back(), testing::HasSubstr(".yaml:4:")) << part;
    }
}

TEST_F(MeshTest, AWorkerMakesTheSameMeshesAndTakesNothingElse) {
    const std::string meshes[] = {"{sphere: [1, 2, 1], at: [1, 0, 0], mirror: x}",
                                  "[{box: 1, copies: [[0, 0, 0], [2, 0, 0]]}, {rod: [[0, 0, 0], [0, 2, 1]], smooth: true}]",
                                  "{parts: [{torus: [2, 0.5]}], name: Ring}",
                                  "{subMeshes: [[{box: 1}], [{cone: [1, 2], turn: [90, 0, 0]}]]}"};
    for (const std::string& text : meshes) {
        const std::optional<std::vector<MeshData>> prepared = PrepareMesh(ParseYaml(text, "prepared"));
        ASSERT_TRUE(prepared) << text;
        const std::string path = Format("made{0}.yaml", m_count++);
        AddAsset(path, "type: Mesh\nparts: " + text);
        // These texts already hold the keys of a whole mesh. Before anything loads the path, its
        // file is replaced by one with the type put in after the opening brace.
        if (text.starts_with("{parts") || text.starts_with("{subMeshes")) {
            AddAsset(path, "{type: Mesh, " + text.substr(1));
        }
        const Ref<Mesh> made = Assets::Load<Mesh>(path);
        ASSERT_EQ(prepared->size(), made->SubMeshes().size()) << text;
        MeshData joined;
        // Data() holds all submeshes in one, so the prepared ones are joined in the same order
        // before comparing.
        for (const MeshData& subMesh : *prepared) {
            joined.Append(subMesh);
        }
        const auto sameVertex = [](const MeshVertex& a, const MeshVertex& b) {
            // Exact equality on purpose: both ways must give the same numbers, not merely close
            // ones.
            return a.position == b.position && a.normal == b.normal && a.color == b.color && a.region == b.region;
        };
        EXPECT_TRUE(std::ranges::equal(joined.vertices, made->Data().vertices, sameVertex)) << text;
        EXPECT_EQ(joined.indices, made->Data().indices) << text;
    }
    // None of these is wholly a list of shapes, so nothing may come back, not even for the list
    // whose first entry is a good box.
    for (const char* other : {"{mesh: models/Apple.yaml, shadows: false}", "{name: Box, components: [MeshRenderer]}",
                              "[{box: 1}, {name: Lid}]", "[]", "box"}) {
        EXPECT_FALSE(PrepareMesh(ParseYaml(other, "other"))) << other;
    }
}

} // namespace
} // namespace Tovemark::Engine
