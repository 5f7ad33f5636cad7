/*
 * Holds what one instance looks like and the pose it last took over. The DrawerManager reads mesh,
 * material and shadows when it sorts the renderer into a batch, and the pose checks tell it
 * afterwards when the matrices need refreshing.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/content/instancing/PropertyBlockItem.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Has the DrawerManager draw its object's MeshFilter, together with all that look alike. A change of mesh, material or
/// shadows counts from the next activation.
class InstancedRenderer : public SuperBehaviour {
public:
    static void Describe(Type<InstancedRenderer>& type);

    // Editing the list notifies nobody; DrawerManager::UpdateMaterialProperties passes a change
    // on.
    PropertyList& PropertyBlock() { return m_PropertyBlock; }
    const PropertyList& PropertyBlock() const { return m_PropertyBlock; }
    bool IsStatic() const { return m_IsStatic; }
    Ref<Engine::Material> Material() const { return m_Material; }
    void SetMaterial(Ref<Engine::Material> material) { m_Material = material; }
    bool DrawShadows() const { return m_DrawShadows; }
    void SetDrawShadows(bool drawShadows) { m_DrawShadows = drawShadows; }
    // The same for all, so it never separates two batches.
    static int Scale() { return 1; }
    Ref<Engine::Mesh> Mesh() const { return Filter() ? Filter()->SharedMesh() : Ref<Engine::Mesh>(); }
    // The object must have a MeshFilter, while Mesh() copes without one.
    void SetMesh(Ref<Engine::Mesh> mesh) { Filter()->SetSharedMesh(mesh); }
    bool HasBlueprint() const { return Mesh() && m_Material; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override { CheckForUpdate(); }
    // Whichever check sees a change first takes it over, so the other reports nothing until the
    // pose changes again.
    void OnFixedStep() override { CheckForUpdate(); }
    virtual void CheckForUpdate();

private:
    Ref<MeshFilter> Filter() const;

    Vec3 m_position{0};
    Quat m_rotation = NO_ROTATION;
    Vec3 m_lossyScale{1};
    // Mutable because the const Filter() fills it on first use.
    mutable Ref<MeshFilter> m_meshFilter;
    bool m_IsStatic = false;
    bool m_DrawShadows = false;
    Ref<Engine::Material> m_Material;
    PropertyList m_PropertyBlock;
};

} // namespace Tovemark::Games::Brantlow::ORM
