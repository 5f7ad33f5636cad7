#pragma once

#include "game/platform/services/IScore.h"

namespace Tovemark::Games::Brantlow::ORM::inline ScoreExtensions {

/// Lower is better on every board.
inline bool IsBetterThan(const IScore& score, std::int64_t otherScore, std::string_view /*leaderboardID*/) {
    return score.value() < otherScore;
}

} // namespace Tovemark::Games::Brantlow::ORM::inline ScoreExtensions
