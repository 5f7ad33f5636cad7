#pragma once

#include <memory>

namespace Tovemark::Engine {

class VoiceQueue;

/// Keeps the queues of the decoded voices topped up, so that no frame decodes sound. With a sound card that is the
/// work of the audio thread; a mix to memory is pumped by its renderer, just before each stretch, so that it comes out
/// the same at any speed. Private to this folder.
class Streamer {
public:
    /// Fed from now on, until it is closed.
    static void Add(std::shared_ptr<VoiceQueue> queue);
    /// Tops up every queue once, on the calling thread.
    static void Pump();

    static void StartThread();
    /// Waits for the pass under way.
    static void StopThread();
};

} // namespace Tovemark::Engine
