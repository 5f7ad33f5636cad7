#pragma once

#include "engine/core/Math.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovemark::Engine {

/// Decodes pictures' files off the main thread, one at a time so that only one picture's large buffers exist at once;
/// the rest wait in turn. Main thread.
class PictureDecoder {
public:
    /// RGBA pixels, premultiplied, row 0 at the bottom.
    struct Level {
        Int2 size{0};
        /// From malloc, as the decoder's own buffer is.
        std::unique_ptr<std::uint8_t[], void (*)(void*)> pixels{nullptr, std::free};

        std::size_t ByteCount() const { return std::size_t{4} * size.x * size.y; }
    };
    /// The picture and its mipmaps, finest first.
    struct Picture {
        std::vector<Level> levels;
    };
    /// Called on the main thread, in a later frame; without a picture when the file is damaged.
    using Done = std::function<void(std::optional<Picture>)>;

    /// Decodes the file, halves the picture that many times and adds that many mipmaps, down to one pixel at most.
    static void Decode(std::shared_ptr<const std::string> file, int halvings, int mipmaps, Done done);
    /// The same, inside this call; any thread.
    static std::optional<Picture> DecodeNow(const std::string& file, int halvings, int mipmaps);
};

} // namespace Tovemark::Engine
