#pragma once

#include "game/platform/games/IGamesService.h"
#include "game/platform/services/IAuthService.h"

namespace Tovemark::Games::Brantlow::Game {

/// Signs in to the games service: silently if it can, else with a prompt, else the device's identity stands in.
/// Concurrent requests share one attempt, and after a failed one it does not prompt again for a while.
class PhoneAuthService : public IAuthService {
public:
    static constexpr float SignOutPollIntervalSeconds = 5;
    static constexpr float ReauthCooldownSeconds = 5;

    explicit PhoneAuthService(std::shared_ptr<IGamesService> games) : m_games(std::move(games)) {}

    /// True once the first attempt is over, whatever its outcome.
    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override;

    std::string Username() const override { return m_username; }
    std::string UserID() const override { return m_userId; }
    bool IsAuthenticated() const override { return m_isAuthenticated; }

    /// Watches for a sign-out.
    void Tick() override;
    Task<bool> EnsureAuthenticatedAsync() override;
    Task<bool> ForceReauthenticateAsync() override;

private:
    bool IsAuthenticating() const { return !m_authInFlight.IsDone(); }
    Task<bool> SignInAtStartup();
    Task<bool> Reauthenticate();
    bool CompleteAuthAttempt(bool success);
    /// The device's name and id stand in for what the profile lacks.
    void SetIdentity(const PlayerProfile& profile);

    std::shared_ptr<IGamesService> m_games;
    std::atomic<bool> m_isInitialized = false;
    bool m_isAuthenticated = false;
    std::string m_username = "Phone User";
    std::string m_userId = "1337";
    Task<bool> m_authInFlight;
    float m_timeSinceLastSignOutCheck = 0;
    double m_lastReauthFailureTime = -Threads::FOREVER;
};

} // namespace Tovemark::Games::Brantlow::Game
