#pragma once

#include "engine/core/Task.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::Game {

class IInputMappingClient;

/// What goes on the share sheet; each member may be empty.
struct ShareRequest {
    std::string text;
    std::string url;
    /// The address of a picture, and the file name to share it under.
    std::string image;
    std::string imageFileName;
};

/// What the phone does for the game besides the games service. Main thread; a call that cannot be made throws.
class IPhoneShell {
public:
    virtual ~IPhoneShell() = default;

    /// Hands the address to the app that is registered for it.
    virtual void View(const std::string& uri) = 0;
    virtual void Share(const ShareRequest& request) = 0;

    /// The ticket that launches a review prompt, or none.
    virtual Task<std::optional<std::string>> RequestReviewFlow() = 0;
    virtual Task<bool> LaunchReviewFlow(std::string reviewInfo) = 0;

    virtual bool HasSystemFeature(std::string_view feature) const = 0;
    virtual IInputMappingClient& InputMappingClient() = 0;
};

} // namespace Tovemark::Games::Brantlow::Game
