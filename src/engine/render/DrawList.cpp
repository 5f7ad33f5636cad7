#include "engine/render/DrawList.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Tovemark::Engine {
namespace {

/// A wiggle jumps from one shape to the next, as a flip-book does.
constexpr double WIGGLES_PER_SECOND = 5;
constexpr double WIGGLE_SHAPES = 3;

} // namespace

std::array<Vec3, 4> Quad::CornersOf(Rect area, const Mat4& toWorld) {
    const auto place = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    const Vec2 max = area.Max();
    return {place(area.x, area.y), place(max.x, area.y), place(max.x, max.y), place(area.x, max.y)};
}

void DrawList::Begin(const Camera& camera) {
    m_camera = &camera;
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    m_sidePlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (Vec4& plane : m_sidePlanes) {
        plane /= glm::length(Vec3(plane));
    }
    std::erase_if(m_batches, [](const auto& entry) { return entry.second.instances.empty(); });
    for (auto& [key, batch] : m_batches) {
        batch.instances.clear();
    }
    m_quads.clear();
    m_decals.clear();
}

MeshInstance DrawList::Style(const Material& material, const PropertyBlock& overrides, std::size_t index) {
    const auto read = [&](std::string_view name, float fallback) {
        const std::span<const Vec4> array = overrides.GetArray(name);
        return index < array.size() ? array[index]
                                    : overrides.GetVector(name, material.Properties().GetVector(name, Vec4(fallback)));
    };
    MeshInstance style{.tint = {Vec3(read(Material::BASE_COLOR, 1) * read(Material::COLOR, 1)), material.Shading()},
                       .ink = material.Ink(),
                       .wiggle = material.Wiggle()};
    if (style.wiggle != 0) {
        const bool moves = read(Material::ANIMATIONS_ENABLED, 1).x != 0;
        const double shape = moves ? std::floor(std::fmod(Time::Now() * WIGGLES_PER_SECOND, WIGGLE_SHAPES)) : 0;
        style.wigglePhase = read(Material::VARIANT, 0).x * 1.7f + static_cast<float>(shape);
    }
    return style;
}

float DrawList::OutlineId(std::uint64_t number) {
    return static_cast<float>((number * 0x9e3779b97f4a7c15ULL) >> 48U);
}

bool DrawList::IsInView(Vec3 center, float radius) const {
    return std::ranges::all_of(m_sidePlanes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}

void DrawList::Add(const Mesh& mesh, std::size_t subMesh, const MeshInstance& instance, bool castsShadows) {
    const glm::mat3 axes(instance.matrix);
    const float volume = glm::determinant(axes);
    if (volume == 0 || subMesh >= mesh.SubMeshes().size()) {
        return;
    }
    const Vec3 center = instance.matrix * Vec4(mesh.Center(), 1);
    const float radius = mesh.Radius() * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    const Vec3 shadow = center - SUNLIGHT * (center.y / SUNLIGHT.y);
    if (!IsInView(center, radius) && !(castsShadows && IsInView(shadow, radius / -SUNLIGHT.y))) {
        return;
    }
    const bool mirrored = volume < 0;
    Batch& batch = m_batches
                       .try_emplace({mesh.InstanceId(), subMesh, mirrored, castsShadows},
                                    Batch{&mesh, subMesh, mirrored, castsShadows})
                       .first->second;
    batch.instances.push_back(instance);
}

void DrawList::End() {
    m_sorted.clear();
    for (const auto& [key, batch] : m_batches) {
        if (!batch.instances.empty()) {
            m_sorted.push_back(&batch);
        }
    }
    // Ground and backdrop go last, so that their hidden pixels are never shaded. The rest of the key keeps the order
    // the same from frame to frame, as a stable sort would, without the buffer that one takes.
    std::ranges::sort(m_sorted, {}, [](const Batch* batch) {
        return std::tuple(batch->mesh->Radius(), batch->mesh->InstanceId(), batch->subMesh, batch->mirrored,
                          batch->castsShadows);
    });

    // Far to near, those on the screen last. The index keeps equal ones in the order they came, and the kept buffers
    // spare the allocation that a stable sort makes.
    const Vec3 forward = m_camera->transform()->Forward();
    m_quadOrder.clear();
    for (std::uint32_t i = 0; i < m_quads.size(); ++i) {
        const Quad& quad = m_quads[i];
        const Vec3 diagonal = quad.corners[0] + quad.corners[2];
        const float depth = -glm::dot(diagonal, quad.onScreen ? Axis::FORWARD : forward);
        // A corner that is not a number would leave the order undefined, which the sort does not survive.
        m_quadOrder.emplace_back(quad.onScreen, std::isnan(depth) ? 0.f : depth, i);
    }
    std::ranges::sort(m_quadOrder);
    m_sortedQuads.clear();
    for (const auto& [onScreen, depth, index] : m_quadOrder) {
        m_sortedQuads.push_back(m_quads[index]);
    }
    std::swap(m_quads, m_sortedQuads);
}

} // namespace Tovemark::Engine
