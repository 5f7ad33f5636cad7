/*
 * Keeps the process-wide state: start-up facts, the quit request, focus and pause. Quitting is
 * only a flag here, which others poll and may withdraw.
 */
#include "engine/os/Application.h"

#include <csignal>

namespace Tovemark::Engine {
namespace {

ApplicationInfo s_info;
// Atomic because Quit is called from signal handlers and other threads.
std::atomic<bool> s_quitRequested;
bool s_focused = true;
bool s_paused = false;

} // namespace

void Application::Initialize(ApplicationInfo info) {
    s_info = std::move(info);
}

const ApplicationInfo& Application::Info() {
    return s_info;
}

void Application::Quit() {
    s_quitRequested = true;
}

bool Application::QuitRequested() {
    return s_quitRequested;
}

void Application::CancelQuit() {
    s_quitRequested = false;
}

void Application::QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { Quit(); });
    }
}

bool Application::HasFocus() {
    return s_focused;
}

void Application::SetFocus(bool focused) {
    // The new state is stored before listeners run, and repeating the same state raises nothing.
    if (std::exchange(s_focused, focused) != focused) {
        OnFocusChanged.Raise(focused);
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(s_paused, paused) != paused) {
        OnPauseChanged.Raise(paused);
    }
}

} // namespace Tovemark::Engine
