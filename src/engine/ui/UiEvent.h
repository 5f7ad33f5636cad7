#pragma once

#include "engine/core/Math.h"

namespace Tovemark::Engine {

class Element;

/// When a callback hears an event that is aimed at a descendant: on its way down, or on its way back up.
enum class EventPhase { BubbleUp, TrickleDown };

/// Something that happened to an element. Derive from it and use Element::SendEvent for events of your own.
class UiEvent {
public:
    virtual ~UiEvent() = default;

    Element* Target() const { return m_target; }
    /// The element whose callback is running.
    Element* CurrentTarget() const { return m_currentTarget; }
    /// No further element hears it.
    void StopPropagation() { m_isStopped = true; }

    /// Whether the target's ancestors hear it too.
    virtual bool Propagates() const { return true; }

private:
    friend class Element;

    Element* m_target = nullptr;
    Element* m_currentTarget = nullptr;
    bool m_isStopped = false;
};

/// An event that only its target hears.
struct LocalEvent : UiEvent {
    bool Propagates() const override { return false; }
};

struct AttachToPanelEvent : LocalEvent {};
/// Sent while the element is still on its panel.
struct DetachFromPanelEvent : LocalEvent {};
/// Sent after a layout that moved or resized the element.
struct GeometryChangedEvent : LocalEvent {};
/// Both are sent once the focus has moved, the blur first.
struct FocusEvent : LocalEvent {};
struct BlurEvent : LocalEvent {};
/// Sent to each element that the mouse or a finger enters or leaves, its ancestors included.
struct PointerEnterEvent : LocalEvent {};
struct PointerLeaveEvent : LocalEvent {};

struct PointerEvent : UiEvent {
    /// In panel coordinates.
    Vec2 position{0};
};

struct PointerDownEvent : PointerEvent {};
/// Sent to what lies under the pointer, wherever it went down.
struct PointerUpEvent : PointerEvent {};
/// Sent to what a held pointer went down on, as it moves.
struct PointerDragEvent : PointerEvent {};
/// Sent to the innermost element that holds both the place where the pointer went down and where it came up.
struct ClickEvent : PointerEvent {};

/// Sent to the focused element. The toolkit itself never moves the focus on it.
struct NavigationMoveEvent : UiEvent {
    /// One step along one axis; up is +y.
    Int2 direction{0};
};

} // namespace Tovemark::Engine
