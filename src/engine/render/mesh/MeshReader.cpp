/*
 * Reads a mesh from data nodes and builds its triangles. ReadMesh splits a node into sub-meshes
 * and ReadParts joins the parts of each. ReadPart finds the entry that names the shape, reads the
 * options beside it, makes the shape, paints it and arranges its copies. A group calls ReadParts
 * again, so parts can nest, and the inner ones are painted before the outer.
 */
#include "engine/render/mesh/MeshReader.h"

#include "engine/render/Mesh.h"
#include "engine/render/mesh/Shapes.h"

namespace Tovemark::Engine {
namespace {

/// Everything about a part but its shape.
struct PartOptions {
    static void Describe(Type<PartOptions>& type) {
        type.Field("color", &PartOptions::color)
            .Field("at", &PartOptions::at)
            .Field("turn", &PartOptions::turn)
            .Field("scale", &PartOptions::scale)
            .Field("sides", &PartOptions::sides)
            .Field("depth", &PartOptions::depth)
            .Field("radius", &PartOptions::radius)
            .Field("smooth", &PartOptions::smooth)
            .Field("ink", &PartOptions::ink)
            .Field("merge", &PartOptions::merge)
            .Field("shade", &PartOptions::shade)
            .Field("copies", &PartOptions::copies)
            .Field("repeat", &PartOptions::repeat)
            .Field("step", &PartOptions::step)
            .Field("spin", &PartOptions::spin)
            .Field("mirror", &PartOptions::mirror);
    }

    /// Small things get by with fewer sides.
    int SidesFor(float size) const {
        // Sides grow with the square root of the scaled size: 1 gives 20, 0.04 gives 8, and 4 is
        // held at 24. Doubling after rounding keeps the number even. A number from the data is
        // only raised to 3.
        const float largest = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        return sides ? std::max(*sides, 3) : std::clamp(2 * RoundToInt(3 + 7 * std::sqrt(largest)), 8, 24);
    }

    std::optional<Color> color;
    Vec3 at{0};
    Quat turn = NO_ROTATION;
    Vec3 scale{1};
    std::optional<int> sides;
    float depth = 0;
    // Read by Rod alone; x also decides the number of sides.
    Vec2 radius{0.05f};
    bool smooth = false;
    bool ink = true;
    bool merge = false;
    std::optional<float> shade;
    // Offsets added to "at". Without any, the part stands once at "at" itself.
    std::vector<Vec3> copies;
    // Counts the first placement too, so 0 leaves nothing of the part.
    int repeat = 1;
    Vec3 step{0};
    Quat spin = NO_ROTATION;
    std::string mirror;
};

// Holds references to the node and the context, so it must not outlive the ReadPart call that
// makes it.
struct Part {
    const DataNode& shape;
    PartOptions options;
    ReadContext& context;

    template <class T> T As() const { return ReadAs<T>(shape); }

    template <class Point> std::vector<Point> Path(bool closed) const {
        const auto points = As<std::vector<Point>>();
        // An outline needs three points to enclose an area, an open path two. The check counts the
        // points as written, before rounding changes them.
        if (points.size() < (closed ? 3U : 2U)) {
            shape.Fail("there are too few points");
        }
        return options.smooth ? Shapes::RoundCorners(points, closed) : points;
    }
};

MeshData Ellipsoid(const Part& part) {
    const auto radii = part.As<Vec3>();
    MeshData mesh;
    // A unit sphere is stretched by Append, which also corrects the normals. The largest radius
    // sets the sides.
    mesh.Append(Shapes::Sphere(1, part.options.SidesFor(std::max({radii.x, radii.y, radii.z}))),
                ComposeMatrix(Vec3(0), NO_ROTATION, radii));
    return mesh;
}

MeshData Lathe(const Part& part) {
    const std::vector<Vec2> profile = part.Path<Vec2>(false);
    // The point farthest from the axis sets the sides. Path has made sure that there are points to
    // compare.
    return Shapes::Lathe(profile, part.options.SidesFor(std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x));
}

MeshData Rod(const Part& part) {
    const Vec2 radius = part.options.radius;
    return Shapes::Rod(part.Path<Vec3>(false), radius.x, radius.y, part.options.SidesFor(radius.x / 2));
}

MeshData Star(const Part& part) {
    const auto star = part.As<Vec3>();
    const std::vector<Vec2> outline = Shapes::StarOutline(std::max(2, RoundToInt(star.x)), star.y, star.z);
    return Shapes::Extrude(part.options.smooth ? Shapes::RoundCorners(outline, true) : outline, part.options.depth);
}

// Returns a copy, so painting the part leaves the mesh it names unchanged.
MeshData OtherMesh(const Part& part) {
    Ref<Mesh> mesh;
    ReadValue(mesh, part.shape, part.context);
    return mesh->Data();
}

/// For the shapes that are written as a radius and one more length.
template <MeshData (*MAKE)(float, float, int)> MeshData Round(const Part& part) {
    const auto size = part.As<Vec2>();
    return MAKE(size.x, size.y, part.options.SidesFor(size.x));
}

MeshData Cylinder(float radius, float height, int sides) {
    return Shapes::Cone(radius, radius, height, sides);
}

MeshData PointedCone(float radius, float height, int sides) {
    return Shapes::Cone(radius, 0, height, sides);
}

using ShapeReader = MeshData (*)(const Part& part);

// Null means that a name is no shape, which ReadPart and IsPlainPart use to tell shapes from
// options. A new shape must therefore not share its name with a field of PartOptions.
ShapeReader FindShape(std::string_view name) {
    static const std::map<std::string_view, ShapeReader> SHAPES{
        {"box", [](const Part& part) { return Shapes::Box(part.As<Vec3>()); }},
        {"sphere", Ellipsoid},
        {"cylinder", Round<Cylinder>},
        {"cone", Round<PointedCone>},
        {"capsule", Round<Shapes::Capsule>},
        {"torus", Round<Shapes::Torus>},
        {"lathe", Lathe},
        {"extrude", [](const Part& part) { return Shapes::Extrude(part.Path<Vec2>(true), part.options.depth); }},
        {"star", Star},
        {"rod", Rod},
        {"group", [](const Part& part) { return ReadParts(part.shape, part.context); }},
        {"mesh", OtherMesh}};
    const auto found = SHAPES.find(name);
    return found == SHAPES.end() ? nullptr : found->second;
}

void Paint(MeshData& mesh, const PartOptions& options) {
    const glm::u8vec4 blank = MeshVertex().color;
    for (MeshVertex& vertex : mesh.vertices) {
        // Only vertices that are still white take the colour, so a group's colour fills in what
        // its parts left open. Alpha stays out of the comparison because it holds the shade.
        if (options.color && glm::u8vec3(vertex.color) == glm::u8vec3(blank)) {
            vertex.color = {glm::round(Vec3(options.color->ToVec4()) * 255.f), vertex.color.a};
        }
        if (options.shade) {
            // Unlike the colour, this replaces what inner parts have set. The cast cuts off, so
            // 0.5 becomes 127.
            vertex.color.a = static_cast<std::uint8_t>(Clamp01(*options.shade) * 255);
        }
        if (!options.ink) {
            vertex.region = MeshVertex::NO_INK;
        } else if (options.merge && vertex.region != MeshVertex::NO_INK) {
            // With a single region no ink falls between the part's own faces. Vertices without ink
            // stay so.
            vertex.region = 1;
        }
    }
}

MeshData Arrange(const MeshData& shape, const PartOptions& options, const DataNode& place) {
    MeshData mesh;
    for (const Vec3& copy : options.copies.empty() ? std::vector{Vec3(0)} : options.copies) {
        Mat4 placement = ComposeMatrix(options.at + copy, options.turn, options.scale);
        for (int i = 0; i < options.repeat; ++i) {
            mesh.Append(shape, placement);
            // Multiplying from the left moves and spins the whole previous placement about the
            // origin, not the part's own centre. A part at (1, 0, 0) with a quarter turn about y
            // as spin and a repeat of 4 forms a ring.
            placement = ComposeMatrix(options.step, options.spin, Vec3(1)) * placement;
        }
    }
    // Each letter doubles all that is there so far: "xz" ends with four copies, the last one
    // flipped both ways.
    for (const char axis : options.mirror) {
        if (axis < 'x' || axis > 'z') {
            place.Fail("mirror takes the letters x, y and z");
        }
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        // The copy is needed, as Append inserts from the other mesh's vectors while its own grow.
        mesh.Append(MeshData(mesh), flip);
    }
    return mesh;
}

MeshData ReadPart(const DataNode& node, ReadContext& context) {
    const std::span<const DataNode> entries = node.Entries();
    // The first entry whose key names a shape decides.
    const auto shape = std::ranges::find_if(entries, FindShape, &DataNode::key);
    if (shape == entries.end()) {
        node.Fail("a part needs a shape: box, sphere, cylinder, cone, capsule, torus, lathe, extrude, star, rod, "
                  "group or mesh");
    }
    Part part{*shape, {}, context};
    // The options are read first because making the shape already uses some, such as sides, smooth
    // and depth.
    TypeInfoOf<PartOptions>().Read(&part.options, node, context, shape->key);
    MeshData mesh = FindShape(shape->key)(part);
    // Painting before arranging lets merge work within each copy; Append then gives every copy
    // regions of its own, so ink still separates them.
    Paint(mesh, part.options);
    return Arrange(mesh, part.options, node);
}

/// A part that needs no other mesh. One that names a mesh cannot be told from a renderer's fields.
bool IsPlainPart(const DataNode& node) {
    const auto isShape = [](const DataNode& entry) { return entry.key != "mesh" && FindShape(entry.key); };
    return node.IsMap() && std::ranges::any_of(node.Entries(), isShape);
}

} // namespace

MeshData ReadParts(const DataNode& node, ReadContext& context) {
    if (node.IsMap()) {
        return ReadPart(node, context);
    }
    MeshData mesh;
    for (const DataNode& part : node.Items()) {
        mesh.Append(ReadPart(part, context));
    }
    return mesh;
}

std::vector<MeshData> ReadMesh(const DataNode& node, ReadContext& context) {
    std::vector<MeshData> subMeshes;
    // Where a map has both "subMeshes" and "parts", the former wins. Without either, the node
    // itself is a part or a list of parts.
    if (const DataNode* lists = node.IsMap() ? node.Find("subMeshes") : nullptr) {
        for (const DataNode& parts : lists->Items()) {
            subMeshes.push_back(ReadParts(parts, context));
        }
    } else {
        const DataNode* parts = node.IsMap() ? node.Find("parts") : nullptr;
        subMeshes.push_back(ReadParts(parts ? *parts : node, context));
    }
    return subMeshes;
}

std::optional<std::vector<MeshData>> PrepareMesh(const DataNode& node) {
    // An empty list is ruled out explicitly, since all_of holds for one. A single entry that is no
    // plain part disqualifies a whole list.
    const bool isMesh = IsPlainPart(node) || (node.IsMap() && (node.Find("parts") || node.Find("subMeshes"))) ||
                        (node.IsList() && !node.children.empty() && std::ranges::all_of(node.children, IsPlainPart));
    if (!isMesh) {
        return std::nullopt;
    }
    ReadContext namesNothing;
    return ReadMesh(node, namesNothing);
}

} // namespace Tovemark::Engine
