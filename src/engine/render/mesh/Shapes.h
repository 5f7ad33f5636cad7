#pragma once

#include "engine/render/mesh/MeshData.h"

#include <span>

// The solids that models are built from, each about its own centre. Round ones stand along y.
namespace Tovemark::Engine::Shapes {

MeshData Box(Vec3 size);
MeshData Sphere(float radius, int sides);
/// The height includes the caps.
MeshData Capsule(float radius, float height, int sides);
MeshData Cone(float bottomRadius, float topRadius, float height, int sides);
MeshData Torus(float radius, float thickness, int sides);

/// Spins a profile of (radius, y) points about y, and closes its ends. With fewer than 7 sides each is a flat face.
MeshData Lathe(std::vector<Vec2> profile, int sides);
/// Gives an outline in x and y a depth along z; at depth 0 it is a sheet with two faces.
MeshData Extrude(std::vector<Vec2> outline, float depth);
/// A round bar through points, with rounded ends.
MeshData Rod(std::span<const Vec3> path, float startRadius, float endRadius, int sides);

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

/// Cuts every corner twice over; an open path keeps its ends.
template <class Point> std::vector<Point> RoundCorners(std::vector<Point> path, bool closed) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Point> cut;
        const std::size_t edges = closed ? path.size() : path.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) {
            const Point next = path[(i + 1) % path.size()];
            cut.push_back(glm::mix(path[i], next, !closed && i == 0 ? 0 : 0.25f));
            cut.push_back(glm::mix(path[i], next, !closed && i + 1 == edges ? 1 : 0.75f));
        }
        path = std::move(cut);
    }
    return path;
}

} // namespace Tovemark::Engine::Shapes
