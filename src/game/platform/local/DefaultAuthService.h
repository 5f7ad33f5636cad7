/*
 * Stands in where no account exists: it never becomes initialized or authenticated, and both
 * sign-in tasks end at once with false. Name and ID stay empty until GenerateDummyUser fills them.
 */
#pragma once

#include "engine/os/Entropy.h"
#include "game/platform/local/DummyNameProvider.h"
#include "game/platform/services/IAuthService.h"

namespace Tovemark::Games::Brantlow::Game {

/// A sign-in service that never signs in, and can make up a player.
class DefaultAuthService : public IAuthService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize() override {}
    void Tick() override {}

    std::string Username() const override { return m_username; }
    std::string UserID() const override { return m_userID; }
    bool IsAuthenticated() const override { return false; }
    Task<bool> EnsureAuthenticatedAsync() override { co_return false; }
    Task<bool> ForceReauthenticateAsync() override { co_return false; }

    // Gives the player a name and a new GUID. Each call replaces both, and IsAuthenticated stays
    // false afterwards.
    void GenerateDummyUser() {
        m_username = DummyNameProvider::GetNextName();
        m_userID = Entropy::NewGuid();
    }

private:
    std::string m_username;
    std::string m_userID;
};

} // namespace Tovemark::Games::Brantlow::Game
