#include "engine/core/HeapBytes.h"

namespace Tovemark::Engine {

std::size_t HeapBytes(const std::string& text) {
    // A short text lives inside the string itself.
    static const std::size_t inPlace = std::string().capacity();
    return text.capacity() > inPlace ? text.capacity() + 1 : 0;
}

std::size_t HeapBytes(const std::filesystem::path& path) {
    return HeapBytes(path.native());
}

std::size_t HeapBytes(const DataNode& node) {
    return HeapBytes(node.text, node.children, node.key);
}

} // namespace Tovemark::Engine
