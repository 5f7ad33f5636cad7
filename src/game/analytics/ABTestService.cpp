/*
 * Works out which group of an A/B test the user belongs to. Load takes the settings and, when
 * enabled, finds a seed: the hash of the user id if there is one, otherwise a stored random
 * number. The group itself is not stored, since the same seed, test name and splits yield it again
 * at the next start. The static methods share the state below.
 */
#include "game/analytics/ABTestService.h"

#include "engine/core/Log.h"
#include "engine/os/Entropy.h"
#include "game/analytics/ABTestHash.h"
#include "game/analytics/AnalyticsManager.h"

#include <bit>
#include <cmath>

namespace Tovemark::Games::Analytics {
namespace {

bool s_enabled = false;
std::string s_testName;
std::vector<float> s_splits;
// Empty until an assignment finds valid splits, and emptied again by one that does not.
std::optional<char> s_group;

std::uint64_t GenerateSeed() {
    std::array<std::uint8_t, 8> bytes{};
    Entropy::Fill(bytes);
    const auto seed = std::bit_cast<std::uint64_t>(bytes);
    if (ISaveService* store = AnalyticsManager::SaveService()) {
        // Sixteen hex digits, which LoadSeed reads back as one number: 0x12 is stored as
        // 0000000000000012. Without a save service the seed is not kept.
        store->Set(ABTestService::SEED_KEY, Format("{0:x8}{1:x8}", seed >> 32, seed & 0xFFFFFFFF));
    }
    return seed;
}

std::uint64_t LoadSeed() {
    if (const std::optional<std::string> userId = AnalyticsManager::UserId()) {
        return ABTestHash::Hash(*userId);
    }
    ISaveService* store = AnalyticsManager::SaveService();
    const std::string stored(Trim(store ? store->Get(ABTestService::SEED_KEY) : ""));
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seed, 16);
    // The whole text must parse: an empty one, stray characters or more than 64 bits lead to a new
    // seed.
    return error == std::errc() && end == stored.data() + stored.size() ? seed : GenerateSeed();
}

bool IsValid(const std::vector<float>& splits) {
    // An empty list passes the first two tests and fails the last, as any_of is false without
    // elements.
    return splits.size() <= ABTestService::MAX_GROUP_COUNT &&
           std::ranges::all_of(splits, [](float weight) { return std::isfinite(weight) && weight >= 0; }) &&
           std::ranges::any_of(splits, [](float weight) { return weight > 0; });
}

void AssignGroup(std::uint64_t seed) {
    s_group.reset();
    if (IsValid(s_splits)) {
        // Index 2 gives 'A' + 2 = 'C'; the limit of 26 groups keeps the result within A to Z.
        s_group = ABTestService::CONTROL_GROUP +
                  ABTestHash::GetWeightedGroup(ABTestHash::GetRoll(seed, s_testName), s_splits);
    } else {
        Log::Warning("ABTestService: A/B test '{0}' needs 1 to {1} splits, at least one positive and none negative. "
                     "Test is disabled.",
                     s_testName, ABTestService::MAX_GROUP_COUNT);
    }
}

} // namespace

char ABTestService::Group() {
    if (!AnalyticsManager::IsInitialized()) {
        Log::Warning("ABTestService: AnalyticsManager is not initialized, falling back to group '{0}'.", CONTROL_GROUP);
    }
    return s_group.value_or(CONTROL_GROUP);
}

std::optional<std::string> ABTestService::ReportedGroup() {
    return s_group ? std::optional(std::string(1, *s_group)) : std::nullopt;
}

void ABTestService::Load(bool enabled, std::string testName, std::vector<float> splits) {
    s_enabled = enabled;
    s_testName = std::move(testName);
    s_splits = std::move(splits);
    if (enabled) {
        AssignGroup(LoadSeed());
    }
}

void ABTestService::Reset() {
    // An identified user's seed comes from the id, so a random one would last only until the next
    // Load.
    if (s_enabled && AnalyticsManager::Mode() != AnalyticsMode::Identifiable) {
        AssignGroup(GenerateSeed());
    }
}

} // namespace Tovemark::Games::Analytics
