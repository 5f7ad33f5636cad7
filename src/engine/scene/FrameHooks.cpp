/*
 * Keeps one list of components per frame hook and calls them in order. An activated component
 * first waits in a queue, and the next pass of whichever hook starts it and enters it in all three
 * lists. Each component stores its slot in every list, so removal needs no search, but the slots
 * must be renumbered whenever a list is compacted.
 */
#include "engine/scene/FrameHooks.h"

#include "engine/core/Log.h"

namespace Tovemark::Engine {
namespace {

struct HookList {
    /// A removed component leaves a null, so that hooks can add and remove others in mid-pass.
    std::vector<Component*> components;
    bool hasGaps = false;
};

std::array<HookList, 3> s_lists;
std::vector<Ref<Component>> s_waiting;

} // namespace

void FrameHooks::Add(Component& component) {
    // Only queued, since growing a list would break a pass that is walking it. A component
    // activated during OnFrame gets OnLateFrame in the same frame and OnFrame from the next one.
    s_waiting.emplace_back(&component);
}

void FrameHooks::Remove(Component& component) {
    for (const Component::Hook hook : {Component::FixedStep, Component::Frame, Component::LateFrame}) {
        Remove(component, hook);
    }
}

void FrameHooks::Remove(Component& component, Component::Hook hook) {
    // Clearing the stored slot makes a second removal harmless.
    const int slot = std::exchange(component.m_hookSlots[hook], Component::NOT_LISTED);
    if (slot != Component::NOT_LISTED) {
        s_lists[hook].components[slot] = nullptr;
        s_lists[hook].hasGaps = true;
    }
}

void FrameHooks::StartWaiting() {
    for (std::size_t i = 0; i < s_waiting.size(); ++i) { // NOLINT(modernize-loop-convert): it grows meanwhile
        Component* component = s_waiting[i];
        // m_started outlives deactivation, so a component that is enabled again does not get a
        // second OnFirstFrame.
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            Guard([&] { component->OnFirstFrame(); }, component);
        }
        // Checked again at each step because OnFirstFrame may have disabled the component. The
        // slot test below covers one that was queued twice by being switched off and on.
        for (std::size_t hook = 0; component && component->m_running && hook < s_lists.size(); ++hook) {
            if (component->m_hookSlots[hook] == Component::NOT_LISTED) {
                component->m_hookSlots[hook] = static_cast<int>(s_lists[hook].components.size());
                s_lists[hook].components.push_back(component);
            }
        }
    }
    s_waiting.clear();
}

template <void (Component::*Call)()> void FrameHooks::Run(Component::Hook hook) {
    StartWaiting();
    HookList& list = s_lists[hook];
    for (Component* component : list.components) {
        if (component) {
            Guard([&] { (component->*Call)(); }, component);
        }
    }
    // Compacted only once the pass is over: [A, null, C] becomes [A, C], and C's slot changes from
    // 2 to 1.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        for (int slot = 0; Component * component : list.components) {
            component->m_hookSlots[hook] = slot++;
        }
    }
}

void FrameHooks::RunFixedStep() {
    Run<&Component::OnFixedStep>(Component::FixedStep);
}

void FrameHooks::RunFrame() {
    Run<&Component::OnFrame>(Component::Frame);
}

void FrameHooks::RunLateFrame() {
    Run<&Component::OnLateFrame>(Component::LateFrame);
}

} // namespace Tovemark::Engine
