/*
 * Builds solids as vertices and triangles, mostly from flat profiles. Round ones take a profile of
 * radius and y, split it into runs of smoothly shaded points, and spin each run about y as rings
 * joined into strips. Extruded ones get two triangulated caps and a wall for each run of the
 * outline. Both need their points anticlockwise, because normals are worked out from the direction
 * of travel. Rod instead sweeps rings along a path in space.
 */
#include "engine/render/mesh/Shapes.h"

#include "engine/render/Polygon.h"

namespace Tovemark::Engine::Shapes {
namespace {

/// A profile that turns by more than about 48 degrees at a point has an edge there.
constexpr float SMOOTH_COSINE = 0.67f;
constexpr int FEWEST_ROUND_SIDES = 7;

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Run = std::vector<ProfilePoint>;

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * PI), std::sin(turns * 2 * PI)};
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Splits an anticlockwise profile at its corners, and gives each point its outward normal.
std::vector<Run> SmoothRuns(std::vector<Vec2> points) {
    // A repeated point would make an edge of no length, which has no direction to normalize. Lathe
    // makes such pairs when a profile already ends on the axis.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<Run> runs;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = glm::normalize(points[i] - points[i - 1]);
        // This is the direction of travel turned a quarter clockwise: a bottom edge running along
        // (1, 0) gets (0, -1).
        const Vec2 normal(along.y, -along.x);
        if (runs.empty() || glm::dot(runs.back().back().normal, normal) < SMOOTH_COSINE) {
            // The corner point goes in again at the head of a new run, so each side of the corner
            // keeps its own normal.
            runs.push_back({{points[i - 1], normal}});
        }
        // Averages the normals of the two edges that meet here; in a fresh run they are equal and
        // nothing changes. The point added next holds its edge's plain normal, which the following
        // corner test compares against.
        runs.back().back().normal = glm::normalize(runs.back().back().normal + normal);
        runs.back().push_back({points[i], normal});
    }
    return runs;
}

/// Lets the last run of a closed profile go on into the first, unless they meet at a corner.
void CloseRuns(std::vector<Run>& runs) {
    if (runs.size() > 1 && glm::dot(runs.back().back().normal, runs.front().front().normal) >= SMOOTH_COSINE) {
        // The last run ends on the very point where the first begins, so that point is left out.
        runs.front().insert(runs.front().begin(), runs.back().begin(), runs.back().end() - 1);
        runs.pop_back();
    }
}

// Position and normal turn separately, so that both rings of a flat face can point the way its
// middle does.
void AddRing(MeshData& mesh, const Run& run, float turns, float normalTurns) {
    const Vec2 out = OnCircle(turns);
    const Vec2 facing = OnCircle(normalTurns);
    for (const auto& [point, normal] : run) {
        mesh.AddVertex({point.x * out.x, point.y, point.x * out.y},
                       {normal.x * facing.x, normal.y, normal.x * facing.y});
    }
}

void Spin(MeshData& mesh, const Run& run, int sides) {
    // A run that starts and ends at one height, such as a lid, stays whole instead of being split
    // into wedges.
    const bool faceted = sides < FEWEST_ROUND_SIDES && run.front().position.y != run.back().position.y;
    mesh.BeginRegion();
    for (int side = 0; side < sides; ++side) {
        // The half step puts the corners beside the axes: 4 sides have them at 1/8, 3/8, 5/8 and
        // 7/8 of a turn, so the faces look along x and z.
        const float from = Fraction(2 * side + 1, 2 * sides);
        const float to = Fraction(2 * side + 3, 2 * sides);
        if (faceted) {
            mesh.BeginRegion();
        }
        // A smooth side shares the ring before it, which makes sides + 1 rings in all. A flat one
        // needs two of its own, since its normals differ from its neighbour's.
        if (faceted || side == 0) {
            AddRing(mesh, run, from, faceted ? (from + to) / 2 : from);
        }
        AddRing(mesh, run, to, faceted ? (from + to) / 2 : to);
        mesh.JoinRows(2, run.size());
    }
}

MeshData SpinSmooth(const Run& run, int sides) {
    MeshData mesh;
    Spin(mesh, run, sides);
    return mesh;
}

void AddArc(Run& run, Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out = OnCircle(glm::mix(fromTurns, toTurns, Fraction(step, steps)));
        run.push_back({center + out * radius, out});
    }
}

void AddCap(MeshData& mesh, std::span<const Vec2> outline, float z, float facing) {
    mesh.BeginRegion();
    // Triangulate counts from the outline's first point, so its indices are shifted past the
    // vertices already in the mesh.
    const std::uint32_t base = mesh.vertices.size();
    for (const Vec2& point : outline) {
        mesh.AddVertex({point, z}, {0, 0, facing});
    }
    const std::vector<std::uint32_t> triangles = Triangulate(outline);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        mesh.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    }
}

} // namespace

MeshData Box(Vec3 size) {
    const Vec2 half = Vec2(size) / 2.f;
    return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

MeshData Sphere(float radius, int sides) {
    Run run;
    // Runs from the lowest point up to the highest: 12 sides give 6 steps of 30 degrees.
    AddArc(run, {0, 0}, radius, -0.25f, 0.25f, std::max(3, sides / 2));
    return SpinSmooth(run, sides);
}

MeshData Capsule(float radius, float height, int sides) {
    // Height 2 and radius 0.5 put the arcs' centres 0.5 from the middle. A height under twice the
    // radius gives 0, and so a sphere.
    const float reach = std::max(0.f, height / 2 - radius);
    Run run;
    AddArc(run, {0, -reach}, radius, -0.25f, 0, std::max(2, sides / 4));
    AddArc(run, {0, reach}, radius, 0, 0.25f, std::max(2, sides / 4));
    return SpinSmooth(run, sides);
}

MeshData Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

MeshData Torus(float radius, float thickness, int sides) {
    Run run;
    AddArc(run, {radius, 0}, thickness, 0, 1, 8);
    return SpinSmooth(run, sides);
}

MeshData Lathe(std::vector<Vec2> profile, int sides) {
    const Vec2 start(0, profile.front().y);
    profile.emplace_back(0, profile.back().y);
    profile.insert(profile.begin(), start);
    // A profile listed from the top down comes out clockwise, and its normals would point inward.
    if (SignedArea(profile) < 0) {
        std::ranges::reverse(profile);
    }
    MeshData mesh;
    for (const Run& run : SmoothRuns(profile)) {
        Spin(mesh, run, sides);
    }
    return mesh;
}

MeshData Extrude(std::vector<Vec2> outline, float depth) {
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    MeshData mesh;
    AddCap(mesh, outline, -depth / 2, -1);
    AddCap(mesh, outline, depth / 2, 1);
    if (depth == 0) {
        return mesh;
    }
    // SmoothRuns makes edges only between neighbours in the list, so the closing edge needs the
    // first point again. The caps are built before this, from the outline without the repeat.
    outline.push_back(outline.front());
    std::vector<Run> runs = SmoothRuns(outline);
    CloseRuns(runs);
    for (const Run& run : runs) {
        mesh.BeginRegion();
        for (const auto& [point, normal] : run) {
            mesh.AddVertex({point, -depth / 2}, {normal, 0});
            mesh.AddVertex({point, depth / 2}, {normal, 0});
        }
        mesh.JoinRows(run.size(), 2);
    }
    return mesh;
}

// The path needs at least two points, because the radius is mixed by a fraction of `last`.
MeshData Rod(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    MeshData mesh;
    mesh.BeginRegion();
    Quat frame = NO_ROTATION;
    // `tilt` slides a ring from the bar's side, at 0, round to the tip of an end, at a quarter turn.
    const auto addRing = [&](Vec3 center, float radius, float tilt) {
        for (int side = 0; side <= sides; ++side) {
            const Vec3 out = frame * Vec3(OnCircle(Fraction(side, sides)) * OnCircle(tilt).x, OnCircle(tilt).y);
            mesh.AddVertex(center + out * radius, out);
        }
    };
    const int last = static_cast<int>(path.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec3 along =
            Normalized(path[i] - path[std::max(i - 1, 0)]) + Normalized(path[std::min(i + 1, last)] - path[i]);
        // Turns the previous frame by just the bend at this point, so that successive rings do not
        // twist against each other.
        frame = FromToRotation(frame * Axis::FORWARD, along) * frame;
        const float radius = glm::mix(startRadius, endRadius, Fraction(i, last));
        // The first point gets rings at -1/4, -1/8 and 0 of a turn and the last at 0, 1/8 and 1/4,
        // so a path of two points makes 2 + 4 rings.
        for (int tilt = i == 0 ? -2 : 0; tilt <= (i == last ? 2 : 0); ++tilt) {
            addRing(path[i], radius, Fraction(tilt, 8));
        }
    }
    mesh.JoinRows(path.size() + 4, sides + 1);
    return mesh;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(OnCircle(0.25f + Fraction(i, 2 * points)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

} // namespace Tovemark::Engine::Shapes
