#include "engine/core/DataNode.h"

#include <algorithm>
#include <fmt/core.h>

namespace Tovemark::Engine {

const std::string& DataNode::Text() const {
    if (IsList() || IsMap()) {
        Fail("expected a single value");
    }
    return text;
}

std::span<const DataNode> DataNode::Items() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return children;
}

std::span<const DataNode> DataNode::Entries() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map of names and values");
    }
    return children;
}

const DataNode* DataNode::Find(std::string_view name) const {
    const std::span<const DataNode> entries = Entries();
    const auto found = std::ranges::find(entries, name, &DataNode::key);
    return found == entries.end() ? nullptr : &*found;
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* entry = Find(name);
    if (!entry) {
        Fail(fmt::format("'{}' is missing", name));
    }
    return *entry;
}

DataNode DataNode::WithText(std::string value) const {
    return {.kind = Kind::Scalar, .text = std::move(value), .key = key, .file = file, .line = line};
}

std::string DataNode::ToString() const {
    if (!IsList() && !IsMap()) {
        return text;
    }
    std::string result;
    for (const DataNode& child : children) {
        result += (result.empty() ? "" : ", ") + (IsMap() ? child.key + ": " : "") + child.ToString();
    }
    return IsMap() ? '{' + result + '}' : '[' + result + ']';
}

std::string DataNode::Place() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

} // namespace Tovemark::Engine
