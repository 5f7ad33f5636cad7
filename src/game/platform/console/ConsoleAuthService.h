#pragma once

#include "game/platform/console/ConsoleWrapper.h"
#include "game/platform/services/IAuthService.h"

namespace Tovemark::Games::Brantlow::Game {

/// Signs in the console layer's generic user, whose name is drawn anew at every read.
class ConsoleAuthService : public IAuthService {
public:
    std::string Username() const override { return Read(&CorvashSaveGame::GenericUser::Tag, "Ruda Vuzudez"); }
    std::string UserID() const override { return Read(&CorvashSaveGame::GenericUser::Id, "00000"); }
    bool IsAuthenticated() const override { return m_isInitialized; }

    void Tick() override {}
    Task<bool> EnsureAuthenticatedAsync() override { return Task<bool>::FromResult(m_isInitialized); }
    Task<bool> ForceReauthenticateAsync() override { return EnsureAuthenticatedAsync(); }

    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override { m_isInitialized = true; }

private:
    /// The layer can be reached from the main thread only.
    static std::string Read(std::string CorvashSaveGame::GenericUser::*field, const char* fallback) {
        const auto wrapper = Threads::IsMain() ? CorvashSaveGame::ConsoleWrapper::Instance() : nullptr;
        return wrapper ? wrapper->GetGenericUser().*field : fallback;
    }

    std::atomic<bool> m_isInitialized = false;
};

} // namespace Tovemark::Games::Brantlow::Game
