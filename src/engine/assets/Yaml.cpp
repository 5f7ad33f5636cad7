/*
 * Turns YAML text into a tree of DataNode that shares one file name and carries line numbers, so
 * that a complaint can point into the text. ParseYaml loads the text and gives the root to
 * Convert, which calls itself for list items and map values. A parser exception ends in
 * DataNode::Fail too.
 */
#include "engine/assets/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace Tovemark::Engine {
namespace {

/// Also stops an alias that contains itself.
constexpr int MAX_DEPTH = 100;

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
    // The library counts lines from 0 and gives -1 to a node without a place, which becomes 1
    // here.
    DataNode node{.file = file, .line = std::max(1, source.Mark().line + 1)};
    if (depth > MAX_DEPTH) {
        node.Fail("nested too deeply");
    }
    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) {
            node.children.push_back(Convert(item, file, depth + 1));
        }
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode value = Convert(entry.second, file, depth + 1);
            value.key = entry.first.Scalar();
            value.line = entry.first.Mark().line + 1;
            // Looked up before it is added, or the key would find itself.
            if (node.Find(value.key)) {
                value.Fail("'" + value.key + "' is given twice");
            }
            node.children.push_back(std::move(value));
        }
    }
    return node;
}

} // namespace

DataNode ParseYaml(const std::string& text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return Convert(YAML::Load(text), file, 0);
    } catch (const YAML::Exception& error) {
        DataNode{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
}

} // namespace Tovemark::Engine
