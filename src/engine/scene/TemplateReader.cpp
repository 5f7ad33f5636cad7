/*
 * Turns a template's data into objects in two passes. Build walks the data, makes objects and
 * components, and lists the components' fields in m_assignments; Read then works through that list
 * with Assign, when the objects a reference can name all exist. Use and Override lead back into
 * Build, for another file's data and for changes to what it made. The root of the file being read
 * is carried along and bounds the search for references. A reader serves one Read, as its lists
 * are not cleared.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/scene/Template.h"

namespace Tovemark::Engine {
namespace {

/// "path:selector", either side of which may be empty.
struct Target {
    std::string path;
    std::optional<std::string> selector;

    // "Arm:Light" gives the path "Arm" and the selector "Light"; "Arm" gives no selector, while
    // "Arm:" gives an empty one.
    explicit Target(const std::string& text) : path(text.substr(0, text.find(':'))) {
        if (path.size() < text.size()) {
            selector = text.substr(path.size() + 1);
        }
    }
};

/// Returns false for a key that is not one of an object's own values.
bool SetObjectValue(SceneObject& object, const DataNode& entry) {
    ReadContext plainValues;
    if (const FieldInfo* field = TypeInfoOf<Transform>().FindField(entry.key)) {
        field->read(object.transform(), entry, plainValues);
    } else if (entry.key == "name") {
        object.SetName(entry.Text());
    } else if (entry.key == "tag") {
        object.SetTag(entry.Text());
    } else if (entry.key == "layer") {
        object.SetLayer(ReadAs<Layer>(entry));
    } else if (entry.key == "active") {
        object.SetActive(ReadBool(entry));
    } else {
        return false;
    }
    return true;
}

/// The shallowest object of that name at or below `top`.
SceneObject* FindByName(SceneObject& top, std::string_view name) {
    std::vector<Ref<SceneObject>> queue{&top};
    // Children join the end of the queue, so one depth is compared before the next begins. The
    // index stays good while the vector grows, where an iterator would not.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name) {
            return queue[i];
        }
        std::ranges::copy(queue[i]->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

} // namespace

std::unordered_map<ObjectId, DataNode> TemplateReader::Read(SceneObject& root, const DataNode& data) {
    Build(root, data, root);
    // Assignments run in the order Build listed them, so a value from an outer file's "set"
    // replaces the one in the file it uses. They point into the data, which must live until here.
    for (const Assignment& assignment : m_assignments) {
        Assign(assignment);
    }
    return std::move(m_origins);
}

void TemplateReader::Build(SceneObject& object, const DataNode& data, SceneObject& fileRoot) {
    // The used template comes first and "set" last: the object's own entries then replace the used
    // file's values, and "set" can reach children and components that either has made.
    if (const DataNode* address = data.Find("use")) {
        Use(object, *address);
    }
    m_origins[object.transform()->InstanceId()] = data.WithText({});
    for (const DataNode& entry : data.Entries()) {
        if (entry.key == "components") {
            for (const DataNode& component : entry.Items()) {
                AddComponent(object, component, fileRoot);
            }
        } else if (entry.key == "children") {
            for (const DataNode& child : entry.Items()) {
                Build(*SceneObject::Create({}, &object), child, fileRoot);
            }
        } else if (entry.key != "use" && entry.key != "set" && !SetObjectValue(object, entry)) {
            entry.Fail("an object has no '" + entry.key + "'");
        }
    }
    if (const DataNode* overrides = data.Find("set")) {
        for (const DataNode& entry : overrides->Entries()) {
            Override(object, entry, fileRoot);
        }
    }
}

void TemplateReader::Use(SceneObject& object, const DataNode& address) {
    const AssetFile* file = Catalog::Find(address.Text());
    if (!file) {
        address.Fail("there is no template '" + address.text + "'");
    }
    // The list holds the files being built now, not all that were used, so two siblings may use
    // the same one. If a uses b and b uses a, reading a pushes b, then a, and fails at the second
    // b.
    if (std::ranges::find(m_using, file) != m_using.end()) {
        address.Fail("'" + address.text + "' uses itself");
    }
    if (object.Name().empty()) {
        object.SetName(file->location.stem());
    }
    m_using.push_back(file);
    // The object is passed as the file root, so references written in the used file cannot climb
    // out into the file that uses it.
    Build(object, file->Yaml(), object);
    m_using.pop_back();
}

void TemplateReader::AddComponent(SceneObject& object, const DataNode& entry, SceneObject& fileRoot) {
    if (!entry.IsScalar() && entry.Entries().size() != 1) {
        entry.Fail("a component is written as 'Type' or 'Type: {fields}'");
    }
    const DataNode* fields = entry.IsScalar() ? nullptr : &entry.children.front();
    const std::string& name = fields ? fields->key : entry.text;
    const TypeInfo* type = Types::Find(name);
    // Transform is refused because each object already has its one.
    std::unique_ptr<Object> created = type && type->create && name != "Transform" ? type->create() : nullptr;
    if (!dynamic_cast<Component*>(created.get())) {
        entry.Fail("'" + name + "' is not a type of component");
    }

    Component& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    m_origins[component.InstanceId()] = entry.WithText({});
    if (fields) {
        m_assignments.push_back({&component, fields, &fileRoot});
        if (const DataNode* id = fields->Find("id")) {
            m_componentIds[component.InstanceId()] = id->Text();
        }
    }
}

void TemplateReader::Override(SceneObject& object, const DataNode& entry, SceneObject& fileRoot) {
    const Target target(entry.key);
    // With the object as both owner and root of the scope, an override reaches only the object and
    // what lies below it.
    SceneObject& changed = FindObject(entry, target.path, {&object, &object});
    if (target.selector) {
        m_assignments.push_back({&FindComponent(entry, changed, *target.selector), &entry, &fileRoot});
    } else {
        Build(changed, entry, fileRoot);
    }
}

void TemplateReader::Assign(const Assignment& assignment) {
    Component& component = *assignment.component;
    DataNode fields = *assignment.fields;
    if (const DataNode* enabled = fields.Find("enabled")) {
        component.SetEnabled(ReadBool(*enabled));
    }
    std::erase_if(fields.children, [](const DataNode& entry) { return entry.key == "enabled" || entry.key == "id"; });
    // Reading the fields may call ResolveSceneReference, which searches from m_scope, so it must
    // be set for each component first.
    m_scope = {component.sceneObject(), assignment.fileRoot};
    Types::Of(component)->Read(WholeObject(component), fields, *this);
}

Object& TemplateReader::ResolveSceneReference(const DataNode& node, const WantedType& wanted) {
    const Target target(node.Text());
    SceneObject& object =
        target.path.ends_with(".yaml")
            ? static_cast<Template&>(ResolveAsset(node.WithText(target.path), WantedType::Of<Template>())).Root()
            : FindObject(node, target.path, m_scope);

    // The object is tried before its components and the first that fits wins, so a plain path
    // gives the object itself or else its first component of the wanted type.
    std::vector<Ref<Object>> candidates{&object};
    std::ranges::copy(object.GetComponents<Object>(), std::back_inserter(candidates));
    if (target.selector) {
        candidates = {&FindComponent(node, object, *target.selector)};
    }
    const auto found = std::ranges::find_if(candidates, [&](Object* candidate) { return wanted.accepts(*candidate); });
    if (found == candidates.end()) {
        node.Fail("'" + node.text + "' gives no " + ShortTypeName(wanted.type));
    }
    return **found;
}

SceneObject& TemplateReader::FindObject(const DataNode& place, std::string_view path, Scope scope) {
    const auto above = [&](SceneObject* object) { return object == scope.fileRoot ? nullptr : object->Parent().Get(); };
    SceneObject* found = scope.owner;
    // From Bulb inside Lamp, "Door/Knob" searches Bulb, then Lamp, and on up to the file's root
    // until a Door is found; Knob is then sought from that Door down. Any first step ends the
    // widening, so "./Knob" stays within the owner.
    bool isFirstStep = true;
    for (const std::string& step : Split(path, '/')) {
        if (step == "..") {
            found = above(found);
        } else if (!step.empty() && step != ".") {
            // The first name is looked for in ever wider circles, the later ones only further down.
            SceneObject* circle = std::exchange(found, nullptr);
            for (; circle && !found; circle = isFirstStep ? above(circle) : nullptr) {
                found = FindByName(*circle, step);
            }
        }
        if (!found) {
            place.Fail("there is no object '" + std::string(path) + "'");
        }
        isFirstStep = false;
    }
    return *found;
}

Component& TemplateReader::FindComponent(const DataNode& place, const SceneObject& object,
                                         const std::string& selector) const {
    const TypeInfo* type = Types::Find(selector);
    // The first component with this very type or this id is taken, in the order they were added.
    for (const std::unique_ptr<Component>& component : object.Components()) {
        const auto id = m_componentIds.find(component->InstanceId());
        if (Types::Of(*component) == type || (id != m_componentIds.end() && id->second == selector)) {
            return *component;
        }
    }
    place.Fail("'" + object.Name() + "' has no component '" + selector + "'");
}

} // namespace Tovemark::Engine
