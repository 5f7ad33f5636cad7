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

    /// CloneInto in parts, for work spread over frames: the outermost tag's own part comes first, then one for each of
    /// its children. Cloning every part in order gives what CloneInto gives.
    std::size_t PartCount() const { return m_root.children.size() + 1; }
    void ClonePart(Element& parent, std::size_t part) const;

    /// Its own tags; the sheets and files it names are assets of their own.
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_root); }

private:
    /// Sets one attribute's value, read from its text once.
    using Setter = std::function<void(void* element)>;
    struct Node {
        const TypeInfo* type = nullptr;
        DataNode attributes;
        /// The attributes in the order of the class's fields, read the first time that the tag is cloned.
        mutable std::optional<std::vector<Setter>> setters;
        std::vector<std::string> classes;
        std::vector<StyleDeclaration> style;
        std::vector<Ref<StyleSheet>> sheets;
        /// Another file whose content comes before the children.
        Ref<Markup> included;
        std::vector<Node> children;

        /// What a setter captures is not seen, only its place in the list.
        std::size_t HeapBytes() const {
            const std::size_t setterBytes = setters ? setters->capacity() * sizeof(Setter) : 0;
            return setterBytes + Engine::HeapBytes(attributes, classes, style, sheets, children);
        }
    };
    class Reader;

    void LoadFile(const AssetFile& file, ReadContext& context) override;
    static void FillOwn(Element& element, const Node& node);
    static void Fill(Element& element, const Node& node);
    static void AddChild(Element& parent, const Node& node);
    /// Into the first clone of the tag, giving the setters for the next ones.
    static std::vector<Setter> ReadAttributes(Element& element, const Node& node);
    static std::shared_ptr<Element> Create(const Node& node);

    Node m_root;
};

} // namespace Tovemark::Engine
