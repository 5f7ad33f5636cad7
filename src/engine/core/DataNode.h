#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tovemark::Engine {

/// A mistake in authored content. The message begins with the file and line, or, for one that shows only at run time,
/// with the object that meets it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of an authored file, with the place it was written: nothing, a text, a list or a map.
/// Asking for the wrong kind throws ContentError.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// A list's items, or a map's values in file order.
    std::vector<DataNode> children;
    /// The name under which this stands in its map.
    std::string key;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    /// Null counts as an empty list.
    std::span<const DataNode> Items() const;
    /// Null counts as an empty map.
    std::span<const DataNode> Entries() const;
    const DataNode* Find(std::string_view name) const;
    const DataNode& At(std::string_view name) const;

    /// A scalar that was written in the same place as this node.
    DataNode WithText(std::string value) const;
    /// One line that is equal for equal values, wherever they were written.
    std::string ToString() const;
    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace Tovemark::Engine
