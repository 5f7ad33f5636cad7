/*
 * Reads UI markup into a tree of nodes, and makes elements from that tree as often as asked.
 * Reader goes through the XML once, loads the sheets and templates it names, and refuses unknown
 * tags and attributes at their place in the file. Cloning then walks the nodes, giving each a new
 * element with its attributes, template, sheets, classes, inline styles and children, in that
 * order. The first clone of a node also prepares setters from the attribute texts, and later
 * clones run those instead of reading the texts again.
 */
#include "engine/ui/Markup.h"

#include "engine/assets/AssetCache.h"
#include "engine/scene/Destruction.h"
#include "engine/ui/style/Declarations.h"

#include <pugixml.hpp>

namespace Tovemark::Engine {

// Keeps the whole text because the parser reports places as offsets into it. The file and the
// context are held by reference, so a reader must not outlive the call that made it.
class Markup::Reader {
public:
    Reader(const AssetFile& file, ReadContext& context) : m_file(file), m_text(file.ReadBytes()), m_context(context) {}

    Node ReadDocument() {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(m_text.data(), m_text.size()); !result) {
            PlaceAt(result.offset).Fail(result.description());
        }
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != "UI") {
            PlaceAt(root.offset_debug()).Fail("the outermost tag must be UI");
        }
        // The root has no type, as it makes no element: what it holds goes to the element that is
        // cloned into. Its attributes can therefore only be class, style and template.
        return Read(root, nullptr);
    }

private:
    DataNode PlaceAt(std::ptrdiff_t offset) const {
        return m_file.Line(1 + static_cast<int>(std::count(m_text.begin(), m_text.begin() + offset, '\n')));
    }

    template <class T> Ref<T> ReadAsset(const DataNode& address) {
        Ref<T> asset;
        ReadValue(asset, address, m_context);
        return asset;
    }

    Node Read(pugi::xml_node tag, const TypeInfo* type) {
        Node node{.type = type, .attributes = PlaceAt(tag.offset_debug())};
        node.attributes.kind = DataNode::Kind::Map;
        for (const pugi::xml_attribute attribute : tag.attributes()) {
            DataNode value = node.attributes.WithText(attribute.value());
            value.key = attribute.name();
            ReadAttribute(node, value);
        }
        for (const pugi::xml_node child : tag.children()) {
            const DataNode place = PlaceAt(child.offset_debug());
            const std::string name = child.name();
            if (name == "Style") {
                // A sheet belongs to the node around the tag and takes no place among the
                // children, so it does not shift the part numbers of ClonePart.
                node.sheets.push_back(ReadAsset<StyleSheet>(place.WithText(child.attribute("src").value())));
            } else if (const TypeInfo* childType = Types::Find(name); childType && childType->create) {
                node.children.push_back(Read(child, childType));
            } else {
                place.Fail(name.empty() ? "text belongs in an attribute" : "there is no element '" + name + "'");
            }
        }
        return node;
    }

    void ReadAttribute(Node& node, const DataNode& value) {
        // These three names are taken before the type's fields are searched, so a field with one
        // of them could not be set from markup.
        if (value.key == "class") {
            node.classes = Split(value.text, ' ');
        } else if (value.key == "style") {
            node.style = ParseDeclarations(value, m_context);
        } else if (value.key == "template") {
            node.included = ReadAsset<Markup>(value);
        } else if (node.type && node.type->FindField(value.key)) {
            node.attributes.children.push_back(value);
        } else {
            value.Fail((node.type ? node.type->name : "UI") + " has no attribute '" + value.key + "'");
        }
    }

    const AssetFile& m_file;
    std::string m_text;
    ReadContext& m_context;
};

void Markup::LoadFile(const AssetFile& file, ReadContext& context) {
    m_root = Reader(file, context).ReadDocument();
}

void Markup::CloneInto(Element& parent) const {
    Fill(parent, m_root);
}

Ref<Element> Markup::Instantiate() const {
    const Ref<Element> container = Element::Create();
    container->SetName(Name());
    CloneInto(*container);
    return container;
}

void Markup::ClonePart(Element& parent, std::size_t part) const {
    // Part 0 is what the root itself holds, and part n its child n - 1. A root with three children
    // has parts 0 to 3, and part 4 makes at() throw. Going through them in order builds the same
    // as CloneInto.
    part == 0 ? FillOwn(parent, m_root) : AddChild(parent, m_root.children.at(part - 1));
}

void Markup::FillOwn(Element& element, const Node& node) {
    // The template comes first, so its children precede the node's own, and an inline style of the
    // node replaces the one that the template's root has set for the same property.
    if (node.included) {
        node.included->CloneInto(element);
    }
    std::ranges::for_each(node.sheets, [&](StyleSheet* sheet) { element.AddStyleSheet(sheet); });
    std::ranges::for_each(node.classes, [&](const std::string& name) { element.AddClass(name); });
    std::ranges::for_each(node.style, [&](const StyleDeclaration& value) { element.SetStyle(value); });
}

void Markup::Fill(Element& element, const Node& node) {
    FillOwn(element, node);
    for (const Node& child : node.children) {
        AddChild(element, child);
    }
}

void Markup::AddChild(Element& parent, const Node& node) {
    const std::shared_ptr<Element> child = Create(node);
    // Attributes are set before the children are made, and the child joins its parent last, so a
    // parent already in a panel attaches a finished subtree. If reading fails, no setters are
    // stored and the next clone reads again.
    if (node.setters) {
        std::ranges::for_each(*node.setters, [&](const Setter& set) { set(WholeObject(*child)); });
    } else {
        node.setters = ReadAttributes(*child, node);
    }
    Fill(*child, node);
    parent.Add(child.get());
}

std::vector<Markup::Setter> Markup::ReadAttributes(Element& element, const Node& node) {
    // Each value is read as it is set, so that it starts from what the values before it left, as in any clone.
    std::vector<Setter> setters;
    AssetReadContext context;
    // Follows the order of the type's fields, so the order of the attributes in the file makes no
    // difference.
    for (const FieldInfo& field : node.type->fields) {
        if (const DataNode* value = node.attributes.Find(field.name)) {
            setters.push_back(field.prepare(WholeObject(element), *value, context));
            setters.back()(WholeObject(element));
        }
    }
    return setters;
}

std::shared_ptr<Element> Markup::Create(const Node& node) {
    std::unique_ptr<Object> object = node.type->create();
    // Tested while the unique pointer still owns the object, which is thus freed if the failure
    // throws.
    if (!dynamic_cast<Element*>(object.get())) {
        node.attributes.Fail(node.type->name + " is not an element");
    }
    // Built from an Element pointer, which also sets up shared_from_this; Insert relies on that
    // when it takes the child.
    return std::shared_ptr<Element>(static_cast<Element*>(object.release()));
}

} // namespace Tovemark::Engine
