#pragma once

#include "game/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovemark::Games::Analytics {

/// Places the user in one group of the running test, by a seed that outlasts restarts. Main thread.
class ABTestService {
public:
    static constexpr const char* SEED_KEY = "AnalyticsABSeed";
    static constexpr char CONTROL_GROUP = 'A';
    static constexpr int MAX_GROUP_COUNT = 26;

    /// The control group until analytics has started, and while no valid test runs.
    static char Group();
    /// What uploads report: none while no valid test runs.
    static std::optional<std::string> ReportedGroup();

    static void Load(bool enabled, std::string testName, std::vector<float> splits);
    /// Rolls again with a new seed. An identified user keeps the group.
    static void Reset();
};

/// What game code asks.
struct AB {
    static char Group() { return ABTestService::Group(); }
    static bool Is(char group) { return group == Group(); }
};

} // namespace Tovemark::Games::Analytics
