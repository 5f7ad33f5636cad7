/*
 * Holds one row of an authored table: a key with two pieces of data, with one, or with a mesh
 * blueprint. Leaving out the third template argument selects the single-data form, and the mesh
 * form builds on that one. Items have no setters, so code outside reads them through const
 * accessors or copies them out as pairs.
 */
#pragma once

#include "game/content/MeshBlueprint.h"

namespace Tovemark::Games::Brantlow::ORM {

/// An authored key with one piece of data, or two.
template <class T, class U, class V = void> class StoreItem {
public:
    static void Describe(Type<StoreItem>& type) {
        type.Field("m_key", &StoreItem::m_key)
            .Field("m_data1", &StoreItem::m_data1)
            .Field("m_data2", &StoreItem::m_data2);
    }

    StoreItem() = default;
    StoreItem(T key, U data1, V data2) : m_key(key), m_data1(std::move(data1)), m_data2(std::move(data2)) {}

    const T& Key() const { return m_key; }
    const U& Data1() const { return m_data1; }
    const V& Data2() const { return m_data2; }
    // The pair holds copies of the key and of both pieces of data, so it does not depend on the
    // item's lifetime.
    std::pair<T, std::pair<U, V>> ToKeyValuePair() const { return {m_key, {m_data1, m_data2}}; }

private:
    T m_key{};
    U m_data1{};
    V m_data2{};
};

// A member of type void cannot exist, so the single-data case needs this specialization. Its
// accessor is Data, not Data1.
template <class T, class U> class StoreItem<T, U, void> {
public:
    static void Describe(Type<StoreItem>& type) {
        type.Field("m_key", &StoreItem::m_key).Field("m_data", &StoreItem::m_data);
    }

    StoreItem() = default;
    StoreItem(T key, U data) : m_key(key), m_data(std::move(data)) {}

    const T& Key() const { return m_key; }
    const U& Data() const { return m_data; }
    std::pair<T, U> ToKeyValuePair() const { return {m_key, m_data}; }

private:
    T m_key{};
    U m_data{};
};

template <class T> class StoreItemMesh : public StoreItem<T, MeshBlueprint> {
public:
    using StoreItem<T, MeshBlueprint>::StoreItem;
    // The inner braces build the blueprint in place from the scale, the mesh and the materials.
    StoreItemMesh(T key, int scale, Ref<Engine::Mesh> mesh, std::vector<Ref<Material>> materials)
        : StoreItem<T, MeshBlueprint>(key, {scale, mesh, std::move(materials)}) {}

    // The base class depends on T, so Data is only found through this.
    int Scale() const { return this->Data().Scale(); }
    Ref<Engine::Mesh> Mesh() const { return this->Data().Mesh(); }
    const std::vector<Ref<Material>>& Materials() const { return this->Data().Materials(); }
};

} // namespace Tovemark::Games::Brantlow::ORM
