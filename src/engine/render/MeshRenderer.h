#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Tovemark::Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type) { type.Base<Renderer>().Field("mesh", &MeshRenderer::m_mesh); }

    Ref<Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_mesh = mesh; }

    void Submit(DrawList& list) override;

private:
    Ref<Mesh> m_mesh;
};

/// Gives an object a mesh without drawing it, for components that draw in their own way.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type) { type.Field("mesh", &MeshFilter::m_mesh); }

    Ref<Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_mesh = mesh; }

private:
    Ref<Mesh> m_mesh;
};

} // namespace Tovemark::Engine
