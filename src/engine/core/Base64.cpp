/*
 * Turns bytes into Base64 text and back by moving them through a bit buffer, in groups of 8 bits
 * on one side and 6 on the other.
 */
#include "engine/core/Base64.h"

#include <stdexcept>

namespace Tovemark::Engine::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

// "M" is 77: its top six bits are 19, "T"; the two left over are filled up with zeros to 16, "Q";
// padding makes it "TQ==".
std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6) {
            text += ALPHABET[bits >> (count - 6) & 63];
        }
    }
    if (count > 0) {
        text += ALPHABET[bits << (6 - count) & 63];
    }
    // The outer remainder makes the padding 0, not 4, when the length is already a multiple of
    // four.
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t value = ALPHABET.find(letter);
        if (value == ALPHABET.npos || text.size() % 4 != 0) {
            throw std::invalid_argument("The text is not Base64.");
        }
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        // Bits that never make up a byte are dropped: "TQ" carries 12 bits, giving one byte and
        // four spare.
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

} // namespace Tovemark::Engine::Base64
