#pragma once

#include "game/platform/games/IInputMappingClient.h"
#include "game/platform/games/IPhoneShell.h"

namespace Tovemark::App {

using namespace Games;
using namespace Games::Brantlow;

/// Stands where the phone's store, share sheet and key overlay would: it logs what they would show.
class OfflinePhoneShell : public IPhoneShell, public IInputMappingClient {
public:
    void View(const std::string& uri) override;
    void Share(const ShareRequest& request) override;

    Task<std::optional<std::string>> RequestReviewFlow() override;
    Task<bool> LaunchReviewFlow(std::string reviewInfo) override;

    /// The phone game is on a PC here, and says so.
    bool HasSystemFeature(std::string_view feature) const override;
    IInputMappingClient& InputMappingClient() override { return *this; }

    void SetInputMappingProvider(std::unique_ptr<IInputMappingProvider> provider) override {
        m_provider = std::move(provider);
    }
    void ClearInputMappingProvider() override { m_provider.reset(); }
    void SetInputContext(const KeyContext& context) override;

private:
    std::unique_ptr<IInputMappingProvider> m_provider;
    bool m_wasReviewed = false;
};

} // namespace Tovemark::App
