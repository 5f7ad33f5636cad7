#pragma once

#include "engine/physics/Collision.h"
#include "engine/ui/ScreenDocument.h"
#include "engine/ui/ScreenInput.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::UI {

struct CollisionEvent : UiEvent {
    Collision collision;
    /// The object whose document was hit.
    Ref<SceneObject> source;
    /// The first contact, with x and y in panel units; 0 when there is none.
    Vec3 localPoint{0};
};

struct TriggerEvent : UiEvent {
    Ref<Collider> other;
    Ref<SceneObject> source;
};

struct CollisionEnterEvent : CollisionEvent {};
struct CollisionExitEvent : CollisionEvent {};
/// The bridge never sends this one.
struct CollisionStayEvent : CollisionEvent {};
struct TriggerEnterEvent : TriggerEvent {};
struct TriggerExitEvent : TriggerEvent {};
struct TriggerStayEvent : TriggerEvent {};

/// Passes the contacts of a document in the world on to its elements: a collision to the element that was hit, or
/// else the root, and a trigger always to the root.
class UIPhysicsBridge : public SuperBehaviour {
public:
    void OnCollisionEnter(const Collision& collision) override { Send(CollisionEnterEvent(), collision); }
    void OnCollisionExit(const Collision& collision) override { Send(CollisionExitEvent(), collision); }
    void OnTriggerEnter(Collider& other) override { Send(TriggerEnterEvent(), other); }
    void OnTriggerStay(Collider& other) override { Send(TriggerStayEvent(), other); }
    void OnTriggerExit(Collider& other) override { Send(TriggerExitEvent(), other); }

private:
    void OnCreate() override { m_document = GetComponent<ScreenDocument>(); }

    void Send(CollisionEvent&& event, const Collision& collision) const;
    void Send(TriggerEvent&& event, Collider& other) const;
    Vec3 CalculateCollisionPointInLocalSpace(const Collision& collision) const;

    Ref<ScreenDocument> m_document;
};

/// Notes each frame whether a pointer is over the user interface.
class UIHoverDetector : public SuperBehaviour {
public:
    static bool IsPointerOverUI() { return ScreenInput::IsPointerOverUi(); }

    bool isHoveringUI = false;

private:
    void OnFrame() override { isHoveringUI = IsPointerOverUI(); }
};

} // namespace Tovemark::Games::Brantlow::UI
