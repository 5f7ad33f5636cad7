#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tovemark::Engine {

/// One shader input, as its members follow each other in a vertex. The bytes arrive in the shader as 0 to 1.
enum class Attribute { Float1 = 1, Float2, Float3, Float4, Bytes4 };

/// Indexed triangles in the driver's memory. Attributes take the shader locations 0, 1, 2... in the order given, those
/// of the instances after those of the vertices.
class Geometry {
public:
    explicit Geometry(std::vector<Attribute> vertexLayout, std::vector<Attribute> instanceLayout = {});
    Geometry(const Geometry&) = delete;
    ~Geometry();

    template <class Range> void SetVertices(const Range& vertices) {
        Fill(Vertices, std::as_bytes(std::span(vertices)));
    }
    template <class Range> void SetInstances(const Range& items) { Fill(Instances, std::as_bytes(std::span(items))); }
    void SetIndices(std::span<const std::uint32_t> indices) { Fill(Indices, std::as_bytes(indices)); }

    /// One draw call, with the current shader, state and target.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount = 1);

private:
    enum Buffer { Vertices, Instances, Indices, BUFFER_COUNT };

    void Bind();
    void Fill(Buffer buffer, std::span<const std::byte> bytes);

    std::vector<Attribute> m_vertexLayout;
    std::vector<Attribute> m_instanceLayout;
    unsigned m_array = 0;
    std::array<unsigned, BUFFER_COUNT> m_buffers{};
};

} // namespace Tovemark::Engine
