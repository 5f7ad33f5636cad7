/*
 * Runs one sign-in attempt at a time and keeps its task in m_authInFlight, which also tells
 * whether an attempt is still going. Startup tries silently and then prompts; later attempts go
 * straight to the prompt. Both end in CompleteAuthAttempt, which records either the identity or
 * the time of the failure. Initialize has to come first, since Tick polls only once startup is
 * over and while the player counts as signed in.
 */
#include "game/platform/games/PhoneAuthService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/Machine.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

} // namespace

void PhoneAuthService::Initialize() {
    if (!m_isInitialized && !IsAuthenticating()) {
        m_games->Activate(IS_DEBUG_BUILD);
        m_authInFlight = SignInAtStartup();
    }
}

void PhoneAuthService::Tick() {
    if (!m_isInitialized || IsAuthenticating() || !m_isAuthenticated) {
        return;
    }
    m_timeSinceLastSignOutCheck += Time::UnscaledDelta();
    if (m_timeSinceLastSignOutCheck < SignOutPollIntervalSeconds) {
        return;
    }
    m_timeSinceLastSignOutCheck = 0;
    if (!m_games->IsSignedIn()) {
        Log::Warning("[PhoneAuthService] Detected sign-out, attempting to re-authenticate.");
        m_isAuthenticated = false;
        EnsureAuthenticatedAsync();
    }
}

Task<bool> PhoneAuthService::EnsureAuthenticatedAsync() {
    return m_isAuthenticated && m_games->IsSignedIn() ? Task<bool>::FromResult(true) : ForceReauthenticateAsync();
}

Task<bool> PhoneAuthService::ForceReauthenticateAsync() {
    if (IsAuthenticating()) {
        return m_authInFlight;
    }
    // After a failure at 100 s, a request at 103 s gets false at once, and one at 105 s prompts
    // again.
    if (Time::UnscaledNow() - m_lastReauthFailureTime < ReauthCooldownSeconds) {
        return Task<bool>::FromResult(false);
    }
    return m_authInFlight = Reauthenticate();
}

Task<bool> PhoneAuthService::SignInAtStartup() {
    bool success = co_await m_games->SignInSilently();
    if (!success) {
        success = co_await m_games->SignInInteractively();
    }
    if (!success) {
        // An empty profile makes the device's name and id the identity. A later failed attempt
        // leaves the identity as it was.
        SetIdentity({});
    }
    CompleteAuthAttempt(success);
    // Set last, so that whoever sees IsInitialized turn true finds the result and the identity in
    // place.
    m_isInitialized = true;
    co_return success;
}

Task<bool> PhoneAuthService::Reauthenticate() {
    m_isAuthenticated = false;
    co_return CompleteAuthAttempt(co_await m_games->SignInInteractively());
}

bool PhoneAuthService::CompleteAuthAttempt(bool success) {
    if (success) {
        SetIdentity(m_games->LocalUser());
    } else {
        m_lastReauthFailureTime = Time::UnscaledNow();
    }
    return m_isAuthenticated = success;
}

void PhoneAuthService::SetIdentity(const PlayerProfile& profile) {
    m_username = profile.displayName.empty() ? Machine::Name() : profile.displayName;
    m_userId = profile.id.empty() ? Machine::UniqueId() : profile.id;
}

} // namespace Tovemark::Games::Brantlow::Game
