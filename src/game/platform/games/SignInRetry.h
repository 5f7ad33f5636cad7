#pragma once

#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::Game {

inline Task<bool> RetryIfSignedOut() {
    return Services::Auth().ForceReauthenticateAsync();
}

/// Makes a games-service call whose result reads as false on failure. After a failure it signs in again and, if that
/// works, makes the call one more time.
template <class Call> std::invoke_result_t<Call&> WithSignInRetry(Call call) {
    auto result = co_await call();
    if (!result) {
        if (co_await RetryIfSignedOut()) {
            result = co_await call();
        }
    }
    co_return result;
}

} // namespace Tovemark::Games::Brantlow::Game
