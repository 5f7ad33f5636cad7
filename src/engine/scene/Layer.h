#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

namespace Tovemark::Engine {

/// A named group of objects that casts and cameras can pick out. A name gets one of the 32 layers when first used.
class Layer {
public:
    /// "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    int Index() const { return m_index; }
    std::uint32_t Mask() const { return 1U << m_index; }

    void Read(const DataNode& node, ReadContext&) { *this = Layer(node.Text()); }
    bool operator==(const Layer&) const = default;

private:
    int m_index = 0;
};

/// A set of layers, authored as a list of names. It starts with all of them.
struct LayerMask {
    std::uint32_t bits = ~0U;

    LayerMask() = default;
    LayerMask(Layer only) : bits(only.Mask()) {}

    bool Contains(Layer layer) const { return (bits & layer.Mask()) != 0; }
    void Read(const DataNode& node, ReadContext& context);
};

} // namespace Tovemark::Engine
