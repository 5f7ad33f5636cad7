/*
 * Turns a picture's file into premultiplied RGBA levels, either within the call or through a queue
 * that feeds a worker. StartWaiting moves a waiting request to the worker, which decodes it and
 * posts the result back; the posted step frees the place, starts the next request and only then
 * hands over the picture. The queue has no lock, so Decode and the posted step must both run on
 * the main thread. The worker touches only its own request and result.
 */
#include "engine/render/PictureDecoder.h"

#include "engine/core/Threads.h"

#include <deque>
#include <stb_image.h>

namespace Tovemark::Engine {
namespace {

/// One at a time, so that loading holds no more than one picture's buffers.
constexpr int AT_ONCE = 1;

// Sharing the file's bytes keeps them alive while the request waits, even if the caller lets go of
// them.
struct Request {
    std::shared_ptr<const std::string> file;
    int halvings;
    int mipmaps;
    PictureDecoder::Done done;
};

// A job counts as running until its posted step has run, not merely until the decoding ends.
struct Queue {
    std::deque<Request> waiting;
    int running = 0;
};

Queue& TheQueue() {
    static auto* queue = new Queue; // Never destroyed: a worker may still post to it at exit.
    return *queue;
}

using Level = PictureDecoder::Level;

/// Averages each square of four pixels into one; an odd last row or column is dropped.
Level Halve(const Level& level) {
    const Int2 size = level.size;
    Level halved;
    halved.size = glm::max(size / 2, 1);
    const Int2 half = halved.size;
    halved.pixels.reset(static_cast<std::uint8_t*>(std::malloc(halved.ByteCount())));
    if (!halved.pixels) {
        throw std::bad_alloc();
    }
    const auto at = [&](int x, int y) {
        // Clamping matters once a side is down to 1: halving 4 by 1 asks for row 1, gets row 0
        // again, and so averages each pair of pixels.
        const Int2 point = glm::min(Int2(x, y), size - 1);
        return &level.pixels[std::size_t{4} * (static_cast<std::size_t>(point.y) * size.x + point.x)];
    };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const std::uint8_t* corners[] = {at(x * 2, y * 2), at(x * 2 + 1, y * 2), at(x * 2, y * 2 + 1),
                                             at(x * 2 + 1, y * 2 + 1)};
            std::uint8_t* out = &halved.pixels[std::size_t{4} * (static_cast<std::size_t>(y) * half.x + x)];
            for (int channel = 0; channel < 4; ++channel) {
                // Adding 2 rounds to the nearest: 1, 1, 1 and 0 give 5 / 4 = 1, where plain
                // division would give 0.
                out[channel] = static_cast<std::uint8_t>(
                    (corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel] + 2) / 4);
            }
        }
    }
    return halved;
}

// The count is in bytes, not pixels. Adding 127 rounds to the nearest: 100 at alpha 127 gives
// 12827 / 255 = 50 instead of 49.
void Premultiply(std::uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i + 3 < count; i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixels[i + channel] = static_cast<std::uint8_t>((pixels[i + channel] * alpha + 127) / 255);
        }
    }
}

void StartWaiting() {
    Queue& queue = TheQueue();
    while (queue.running < AT_ONCE && !queue.waiting.empty()) {
        ++queue.running;
        // Shared, because a job must be copyable.
        auto request = std::make_shared<Request>(std::move(queue.waiting.front()));
        // Running out of memory leaves the picture empty, so the callback hears of it just as it
        // does of a damaged file.
        Threads::RunOnWorker([request] {
            auto picture = std::make_shared<std::optional<PictureDecoder::Picture>>();
            try {
                *picture = PictureDecoder::DecodeNow(*request->file, request->halvings, request->mipmaps);
            } catch (const std::bad_alloc&) {
            }
            Threads::Post([request, picture] {
                // The count must drop first, or StartWaiting would find no free place. Both come
                // before the callback, which may itself call Decode and then finds the queue in
                // order.
                --TheQueue().running;
                StartWaiting();
                request->done(std::move(*picture));
            });
        });
        queue.waiting.pop_front();
    }
}

} // namespace

void PictureDecoder::Decode(std::shared_ptr<const std::string> file, int halvings, int mipmaps, Done done) {
    TheQueue().waiting.push_back({std::move(file), halvings, mipmaps, std::move(done)});
    StartWaiting();
}

std::optional<PictureDecoder::Picture> PictureDecoder::DecodeNow(const std::string& file, int halvings, int mipmaps) {
    Level level;
    // The setting belongs to the calling thread, so it is made in each call, whichever thread that
    // is.
    stbi_set_flip_vertically_on_load_thread(1);
    // stb_image allocates with malloc, so its buffer is kept as it is.
    level.pixels.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                             static_cast<int>(file.size()), &level.size.x, &level.size.y, nullptr, 4));
    if (!level.pixels) {
        return std::nullopt;
    }
    // This comes before any halving, so that the colour of transparent pixels has no weight in the
    // averages.
    Premultiply(level.pixels.get(), level.ByteCount());
    for (int i = 0; i < halvings; ++i) {
        level = Halve(level);
    }
    Picture picture;
    picture.levels.push_back(std::move(level));
    // The driver makes mipmaps on the thread that sends the picture, and slowly.
    while (static_cast<int>(picture.levels.size()) <= mipmaps && picture.levels.back().size != Int2(1)) {
        // The first level counts in the size, so 2 mipmaps give an 8 by 2 picture three levels: 8
        // by 2, 4 by 1 and 2 by 1.
        picture.levels.push_back(Halve(picture.levels.back()));
    }
    return picture;
}

} // namespace Tovemark::Engine
