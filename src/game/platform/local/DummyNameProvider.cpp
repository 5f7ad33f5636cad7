/*
 * Builds the pairs of a first and a last name and hands them out in random order. The pool of free
 * names and the set of used ones are shared by all callers; a name moves from the first to the
 * second when it is dealt. When the pool runs dry it is rebuilt with the next number as suffix.
 */
#include "game/platform/local/DummyNameProvider.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <set>

namespace Tovemark::Games::Brantlow::Game {
namespace {

// 15 first and 17 last names make 255 pairs, so without a reset the 256th name is the first to
// carry a number, as in "Swift Ziza 1".
constexpr std::array FirstNames{"Swift",  "Sneaky", "Slick", "Nimble", "Fleet", "Rapid", "Zippy", "Brisky",
                                "Snappy", "Spry",   "Agile", "Speedy", "Hasty", "Whisk", "Scurry"};
constexpr std::array LastNames{"Ziza",   "Sole",   "Heel", "Toe",      "Tongue", "Socks",    "Foot",  "Sneaker", "Boot",
                               "Sandal", "Loafer", "Clog", "FlipFlop", "Runner", "Sprinter", "Flash", "Neighbor"};

int s_overflowCounter = 0;
std::set<std::string> s_usedNames;
std::vector<std::string> s_availableNames;

} // namespace

std::string DummyNameProvider::GetNextName() {
    // A loop, since a rebuild can come back empty: if RebuildAvailableNames(1) was called from
    // outside and its names are used up, suffix 1 yields nothing and the next round tries 2.
    while (s_availableNames.empty()) {
        RebuildAvailableNames(s_usedNames.empty() ? 0 : ++s_overflowCounter);
    }
    const auto pick = s_availableNames.begin() + Random().Range(0, static_cast<int>(s_availableNames.size()));
    // Take the text out before the erase, which destroys the element and invalidates the iterator.
    std::string name = std::move(*pick);
    s_availableNames.erase(pick);
    s_usedNames.insert(name);
    return name;
}

void DummyNameProvider::ResetGeneratedNames() {
    // Clear the used names first, because the rebuild leaves out whatever is still in that set.
    s_usedNames.clear();
    s_overflowCounter = 0;
    RebuildAvailableNames(0);
}

void DummyNameProvider::RebuildAvailableNames(int overflowSuffix) {
    s_availableNames.clear();
    for (const char* first : FirstNames) {
        for (const char* last : LastNames) {
            std::string name = Format(overflowSuffix > 0 ? "{0} {1} {2}" : "{0} {1}", first, last, overflowSuffix);
            if (!s_usedNames.contains(name)) {
                s_availableNames.push_back(std::move(name));
            }
        }
    }
}

} // namespace Tovemark::Games::Brantlow::Game
