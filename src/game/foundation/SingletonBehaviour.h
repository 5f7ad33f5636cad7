#pragma once

#include "engine/scene/Scenes.h"
#include "game/foundation/SuperBehaviour.h"

#include <mutex>

namespace Veln::Super {

/// A component of which one instance is registered at a time. The first one created registers; a later one destroys
/// its whole scene object, so give each singleton an object of its own.
template <class T> class SingletonBehaviour : public SuperBehaviour {
public:
    static bool Exists() { return s_instance; }

    /// Adopts a lone active instance when none is registered; otherwise logs an error and is empty.
    static Ref<T> Instance() {
        if (!s_instance) {
            const std::vector<Ref<T>> candidates = Scenes::FindAll<T>();
            if (candidates.size() == 1) {
                s_instance = candidates.front();
            } else {
                Log::Error("Trying to access {0} singleton before it is initialized.", FullTypeName(typeid(T)));
            }
        }
        return s_instance;
    }

protected:
    /// Runs once, for the registered instance only.
    virtual void AfterCreate() {}
    /// Runs for every destroyed instance, duplicates included.
    virtual void OnAfterDestroy() {}

    void OnCreate() override {
        const std::lock_guard lock(s_lock);
        if (s_instance && s_instance != this) {
            // Switched off at once, so that nothing on the duplicate is activated in its last frame.
            sceneObject()->SetActive(false);
            Destroy(sceneObject());
            return;
        }
        s_instance = static_cast<T*>(this);
        AfterCreate();
    }

    void OnDestroyed() override {
        if (const std::lock_guard lock(s_lock); s_instance == this) {
            s_instance = nullptr;
        }
        OnAfterDestroy();
    }

    static inline std::recursive_mutex s_lock;
    static inline Ref<T> s_instance;
};

/// A singleton that makes its own scene object when it is asked for and there is none.
template <class T> class LazySingletonBehaviour : public SingletonBehaviour<T> {
public:
    static Ref<T> Instance() {
        using Base = SingletonBehaviour<T>;
        const std::lock_guard lock(Base::s_lock);
        if (!Base::s_instance) {
            Base::s_instance = Scenes::FindFirst<T>();
        }
        if (!Base::s_instance) {
            const Ref<SceneObject> object = SceneObject::Create();
            Base::s_instance = object->AddComponent<T>();
            object->SetName(Format("{0} [Singleton]", FullTypeName(typeid(T))));
        }
        return Base::s_instance;
    }
};

} // namespace Veln::Super
