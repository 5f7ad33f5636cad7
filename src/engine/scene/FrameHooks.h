#pragma once

#include "engine/scene/Component.h"

namespace Tovemark::Engine {

/// The lists of running components behind OnFirstFrame, OnFixedStep, OnFrame and OnLateFrame, in activation order.
class FrameHooks {
public:
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();

private:
    friend class Component;

    static void Add(Component& component);
    static void Remove(Component& component);
    static void Remove(Component& component, Component::Hook hook);

    static void StartWaiting();
    template <void (Component::*Call)()> static void Run(Component::Hook hook);
};

} // namespace Tovemark::Engine
