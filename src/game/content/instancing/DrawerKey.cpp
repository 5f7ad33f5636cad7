/*
 * Compares, hashes and draws what a batch has in common. Draw sends the matrices to the GPU in
 * pieces no larger than one instanced call takes, and gives each later piece the matching part of
 * the property arrays.
 */
#include "game/content/instancing/DrawerKey.h"

#include "engine/render/Graphics.h"

namespace Tovemark::Games::Brantlow::ORM {

bool DrawerKey::operator==(const DrawerKey& other) const {
    return m_scale == other.m_scale && m_mesh.Id() == other.m_mesh.Id() && m_material.Id() == other.m_material.Id() &&
           m_drawShadows == other.m_drawShadows;
}

// Unsigned arithmetic lets the sum wrap, and the cast keeps the low 32 bits. It mixes the same
// four fields that operator== compares, so equal keys have equal hashes.
std::int32_t DrawerKey::GetHashCode() const {
    std::uint64_t hash = 17;
    for (const ObjectId part :
         {static_cast<ObjectId>(m_scale), m_mesh.Id(), m_material.Id(), ObjectId{m_drawShadows}}) {
        hash = hash * 23 + part;
    }
    return static_cast<std::int32_t>(hash);
}

void DrawerKey::Draw(std::span<const Mat4> matrices, const PropertyBlock& block, int count) const {
    if (!m_mesh || !m_material) {
        return;
    }
    const std::size_t total = count < 0 ? matrices.size() : std::min<std::size_t>(count, matrices.size());
    // If the limit were 1000, 2500 matrices would go out as 1000, 1000 and 500.
    for (std::size_t first = 0; first < total; first += Graphics::MAX_INSTANCES) {
        const std::span chunk = matrices.subspan(first, std::min(Graphics::MAX_INSTANCES, total - first));
        if (first == 0) {
            Graphics::DrawMeshInstanced(*m_mesh, 0, *m_material, chunk, block, m_drawShadows);
        } else {
            Graphics::DrawMeshInstanced(*m_mesh, 0, *m_material, chunk, block.Slice(first, chunk.size()),
                                        m_drawShadows);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::ORM
