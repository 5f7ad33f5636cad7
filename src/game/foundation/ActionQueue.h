#pragma once

#include "game/foundation/Signal.h"
#include "game/foundation/SingletonBehaviour.h"

#include <tuple>

namespace Tovemark::Games::EventHandling {

/// Where in the frame queued work runs. None is once a frame, after every component's OnFrame.
NAMED_ENUM(FramePhase, int, None, Frame, LateFrame, FixedStep);

/// An action with the arguments to call it with.
template <class... Args> class QueuedAction {
public:
    explicit QueuedAction(Delegate<void(Args...)> action, Args... params)
        : m_action(std::move(action)), m_params(std::move(params)...) {}

    void Invoke() const { std::apply(m_action, m_params); }

private:
    Delegate<void(Args...)> m_action;
    std::tuple<Args...> m_params;
};

/// Hands work from any thread to the main thread; called on the main thread, it runs the work at once.
/// The queues are static and outlive the component, which only drains them: every scene needs one.
class ActionQueue : public SingletonBehaviour<ActionQueue> {
public:
    /// For each queue and drain; the rest waits for the next.
    static constexpr int MAX_DEQUEUE_PER_FRAME = 900;

    static void Enqueue(Callback action, FramePhase phase) { EnqueueAction(std::move(action), phase, "Action"); }
    static void Enqueue(const Signal<>& signal, FramePhase phase);

    template <class M> static void Enqueue(std::type_identity_t<Delegate<void(M)>> action, M param, FramePhase phase) {
        EnqueueBound(QueuedAction<M>(std::move(action), std::move(param)), phase);
    }

    template <class M1, class M2>
    static void Enqueue(std::type_identity_t<Delegate<void(M1, M2)>> action, M1 param1, M2 param2, FramePhase phase) {
        EnqueueBound(QueuedAction<M1, M2>(std::move(action), std::move(param1), std::move(param2)), phase);
    }

    // Each takes an action or a signal.
    static void EnqueueFrame(const auto& work) { Enqueue(work, FramePhase::Frame); }
    static void EnqueueLateFrame(const auto& work) { Enqueue(work, FramePhase::LateFrame); }
    static void EnqueueFixedStep(const auto& work) { Enqueue(work, FramePhase::FixedStep); }

    static void Clear();

private:
    static void EnqueueAction(Callback action, FramePhase phase, std::string_view kind);
    static void EnqueueBound(auto queued, FramePhase phase) {
        EnqueueAction([queued] { queued.Invoke(); }, phase, "QueuedAction");
    }

    void AfterCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    static Routine UpdateRoutine();
};

} // namespace Tovemark::Games::EventHandling
