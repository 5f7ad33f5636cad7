/*
 * Draws bytes from the kernel and maps them onto a fixed GUID pattern, which the checker walks as
 * well.
 */
#include "engine/os/Entropy.h"

#include <algorithm>
#include <array>
#include <sys/random.h>
#include <system_error>
#include <unistd.h>

namespace Tovemark::Engine::Entropy {
namespace {

/// x is any digit and y one of the four that mark the standard variant.
constexpr std::string_view GUID_FORM = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

} // namespace

void Fill(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // getrandom may fill fewer bytes than asked, so the loop goes on with the rest.
        const ssize_t count = TEMP_FAILURE_RETRY(getrandom(bytes.data(), bytes.size(), 0));
        if (count < 0) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        bytes = bytes.subspan(count);
    }
}

std::string NewGuid() {
    std::array<std::uint8_t, GUID_FORM.size()> noise{};
    Fill(noise);
    std::string guid;
    std::ranges::transform(GUID_FORM, noise, std::back_inserter(guid), [](char slot, std::uint8_t byte) {
        // 256 divides evenly by 16 and by 4, so the remainders favour no digit: byte 0x2B gives
        // 'b' in an x slot.
        return slot == 'x' ? "0123456789abcdef"[byte % 16] : slot == 'y' ? "89ab"[byte % 4] : slot;
    });
    return guid;
}

bool IsGuid(std::string_view text) {
    // A text of another length fails here too. The unsigned char keeps isxdigit defined for bytes
    // above 127.
    return std::ranges::equal(GUID_FORM, text, [](char slot, unsigned char given) {
        return slot == '-' ? given == '-' : std::isxdigit(given) != 0;
    });
}

} // namespace Tovemark::Engine::Entropy
