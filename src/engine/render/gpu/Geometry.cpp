/*
 * Keeps a vertex array with three buffers in the driver and draws indexed triangles from it. The
 * constructor only stores the two layouts; the first Fill or Draw reaches Bind, which makes the
 * objects and records the layouts in the array. Later calls just bind that array again, so a
 * buffer can be refilled without being described anew.
 */
#include "engine/render/gpu/Geometry.h"

#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>
#include <numeric>

namespace Tovemark::Engine {
namespace {

// The enum's values double as float counts: Float3 is 3 and so 12 bytes. Bytes4 has the value 5
// and needs its own case.
int SizeOf(Attribute attribute) {
    return attribute == Attribute::Bytes4 ? 4 : 4 * static_cast<int>(attribute);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeLayout(GLuint buffer, const std::vector<Attribute>& layout, GLuint location, GLuint divisor) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Attributes are interleaved: Float3, Float2 and Bytes4 lie at offsets 0, 12 and 20, with a
    // stride of 24.
    const int stride = std::transform_reduce(layout.begin(), layout.end(), 0, std::plus(), SizeOf);
    for (std::size_t offset = 0; const Attribute attribute : layout) {
        const bool bytes = attribute == Attribute::Bytes4;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, bytes ? 4 : static_cast<int>(attribute), bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes, stride, BufferOffset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += SizeOf(attribute);
    }
}

} // namespace

Geometry::Geometry(std::vector<Attribute> vertexLayout, std::vector<Attribute> instanceLayout)
    : m_vertexLayout(std::move(vertexLayout)), m_instanceLayout(std::move(instanceLayout)) {}

Geometry::~Geometry() {
    if (Gpu::IsOpen()) {
        glDeleteVertexArrays(1, &m_array);
        glDeleteBuffers(BUFFER_COUNT, m_buffers.data());
    }
}

void Geometry::Bind() {
    if (m_array != 0) {
        glBindVertexArray(m_array);
        return;
    }
    glGenVertexArrays(1, &m_array);
    glGenBuffers(BUFFER_COUNT, m_buffers.data());
    glBindVertexArray(m_array);
    // The vertex array remembers this binding, so Draw finds the indices by binding the array
    // alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[Indices]);
    DescribeLayout(m_buffers[Vertices], m_vertexLayout, 0, 0);
    DescribeLayout(m_buffers[Instances], m_instanceLayout, m_vertexLayout.size(), 1);
}

void Geometry::Fill(Buffer buffer, std::span<const std::byte> bytes) {
    const DriverTime time;
    // This makes the buffers if need be, and keeps an index buffer from being recorded in another
    // geometry's array.
    Bind();
    const GLenum target = buffer == Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    glBindBuffer(target, m_buffers[buffer]);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instanceCount) {
    const DriverTime time;
    Bind();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instanceCount));
    ++FrameStats::Current().drawCalls;
}

} // namespace Tovemark::Engine
