/*
 * Answers questions about what the editing tools show and have selected, with fixed answers for
 * most of them. A flag is read through GetBool and written through SetBool, which discards the new
 * value. The mode queries return constants, while the debug shoe count does keep what its setter
 * is given. The state is static, so its users all share it.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/Signal.h"
#include "game/model/definitions/LevelDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {

NAMED_ENUM(LevelEditMode, int, Scene, Template, Live);

/// How an editing tool exposes the level it has open.
class ILevelEditorInfo {
public:
    // Virtual, so that a tool can be destroyed through this interface.
    virtual ~ILevelEditorInfo() = default;
    virtual Ref<LevelDefinition> CurrentLevel() const = 0;
    virtual std::vector<Goal> Goals() const = 0;
};

/// The display settings and the selection of the level-editing tools. The game stores none of them: every flag reads
/// true and nothing is selected.
class LevelEditorState {
public:
    /// A setting that the tools keep under its name.
    class Flag {
    public:
        // The name is a view and is not copied, so its characters must outlive the flag. The
        // string literals below do.
        constexpr explicit Flag(std::string_view name) : m_name(name) {}
        bool operator()() const { return GetBool(m_value, m_name, true); }
        void Set(bool value) { SetBool(m_value, m_name, value); }

    private:
        std::string_view m_name;
        std::optional<bool> m_value;
    };

    static inline Flag GizmosEnabled{"GizmosEnabled"};
    static inline Flag GizmosOnlySelected{"GizmosOnlySelected"};
    static inline Flag GizmosHitboxesEnabled{"GizmosHitboxesEnabled"};
    static inline Flag GizmosActionEnabled{"GizmosActionEnabled"};
    static inline Flag GizmosConnectionsEnabled{"GizmosConnectionsEnabled"};
    static inline Flag GizmosDetailIconsEnabled{"GizmosDetailIconsEnabled"};
    static inline Flag GizmosActionIconsEnabled{"GizmosActionIconsEnabled"};
    static inline Flag GizmosErrorIconsEnabled{"GizmosErrorIconsEnabled"};
    static inline Flag GizmosCameraEnabled{"GizmosCameraEnabled"};
    static inline Flag GizmosCameraHelplinesEnabled{"GizmosCameraHelplinesEnabled"};
    static inline Flag GizmosCameraHideTopPlane{"GizmosCameraHideTopPlane"};
    static inline Flag GizmosMagnetEnabled{"GizmosMagnetEnabled"};
    static inline Flag AutoApplyEnabled{"AutoApplyEnabled"};
    static inline Flag PreserveHistory{"PreserveHistory"};
    static inline Flag FilterErrors{"FilterErrors"};
    static inline Flag FilterWarnings{"FilterWarnings"};
    static inline Flag FilterInfos{"FilterInfos"};

    static inline Signal<> OnSelectionChanged;

    // A stored value wins over the default: empty with a default of true gives true, while a
    // stored false would give false.
    static bool GetBool(std::optional<bool> value, std::string_view /*name*/, bool defaultValue) {
        return value.value_or(defaultValue);
    }
    static void SetBool(std::optional<bool>& /*value*/, std::string_view /*name*/, bool /*newValue*/) {}

    static Ref<SceneObject> SelectedObject() { return m_selectedObject; }
    /// Also true of the selection's ancestors.
    static bool AmISelected(const SceneObject& object) {
        // The null check comes first because without a selection there is no object to ask; the
        // result is then false.
        return m_selectedObject && m_selectedObject->IsWithin(object);
    }
    static bool IsTemplateMode() { return false; }
    // Null means that there is no editing tool to ask, so callers must check before they use it.
    static ILevelEditorInfo* LevelEditorInfo() { return nullptr; }
    static LevelEditMode Mode() { return LevelEditMode::Live; }

    static int DebugShoeCount() { return m_debugShoeCount; }
    static void SetDebugShoeCount(int count) { m_debugShoeCount = count; }

private:
    static inline Ref<SceneObject> m_selectedObject;
    static inline int m_debugShoeCount = 0;
};

} // namespace Tovemark::Games::Brantlow::ORM
