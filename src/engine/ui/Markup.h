#pragma once

#include "engine/ui/Element.h"

namespace Tovemark::Engine {

/// An .xml file that describes a tree of elements; docs/ui.md has the format. Tags are the registered element classes.
class Markup : public Asset {
public:
    /// Adds the file's sheets and a fresh copy of its elements to `parent`, which also takes the classes and the style
    /// of the outermost tag. The copies attach as whole trees. Throws ContentError for a value that does not fit.
    void CloneInto(Element& parent) const;
    /// CloneInto a new plain element of this asset's name.
    Ref<Element> Instantiate() const;

private:
    struct Node {
        const TypeInfo* type = nullptr;
        DataNode attributes;
        std::vector<std::string> classes;
        std::vector<StyleDeclaration> style;
        std::vector<Ref<StyleSheet>> sheets;
        /// Another file whose content comes before the children.
        Ref<Markup> included;
        std::vector<Node> children;
    };
    class Reader;

    void LoadFile(const AssetFile& file, ReadContext& context) override;
    static void Fill(Element& element, const Node& node);

    Node m_root;
};

} // namespace Tovemark::Engine
