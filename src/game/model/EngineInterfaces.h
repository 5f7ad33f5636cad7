#pragma once

#include "game/foundation/SuperBehaviour.h"

// Interfaces such as IPoolable and IMagnetable are implemented by components. Rather than repeat the engine's members
// in each, whoever holds one views it as the component it is.
namespace Tovemark::Games::Brantlow::ORM {

using IEngineObject = Object;
using IComponent = Component;
using IBehaviour = Component;
using IScriptBehaviour = SuperBehaviour;

inline namespace EngineInterfaceExtensions {

template <class T> Ref<IEngineObject> AsEngineObject(const Ref<T>& facade) {
    return facade.template As<IEngineObject>();
}

template <class T> Ref<IComponent> AsComponent(const Ref<T>& facade) {
    return facade.template As<IComponent>();
}

template <class T> Ref<IBehaviour> AsBehaviour(const Ref<T>& facade) {
    return AsComponent(facade);
}

template <class T> Ref<IScriptBehaviour> AsScriptBehaviour(const Ref<T>& facade) {
    return facade.template As<IScriptBehaviour>();
}

template <class T> bool IsEngineNull(const Ref<T>& facade) {
    return !facade;
}

template <class T> bool NotEngineNull(const Ref<T>& facade) {
    return facade;
}

} // namespace EngineInterfaceExtensions
} // namespace Tovemark::Games::Brantlow::ORM
