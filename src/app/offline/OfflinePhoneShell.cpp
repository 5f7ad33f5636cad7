/*
 * Answers phone requests by logging them, with no real store or share sheet behind it. The two
 * review calls are linked by m_wasReviewed, and the key overlay logs only while a mapping provider
 * is set.
 */
#include "app/offline/OfflinePhoneShell.h"

#include "engine/core/Log.h"
#include "game/platform/games/KeyMappingManager.h"

namespace Tovemark::App {

void OfflinePhoneShell::View(const std::string& uri) {
    Log::Info("[Phone] View {0}", uri);
}

void OfflinePhoneShell::Share(const ShareRequest& request) {
    Log::Info("[Phone] Share text '{0}', link '{1}', file '{2}'", request.text, request.url, request.imageFileName);
}

// Asking does not use up the prompt: "review" is given until LaunchReviewFlow has run, and nothing
// after that.
Task<std::optional<std::string>> OfflinePhoneShell::RequestReviewFlow() {
    co_await Delay(0);
    // A store rations its prompts; this one gives one a run.
    co_return m_wasReviewed ? std::nullopt : std::optional<std::string>("review");
}

Task<bool> OfflinePhoneShell::LaunchReviewFlow(std::string) {
    co_await Delay(0);
    Log::Info("[Phone] Review prompt");
    co_return m_wasReviewed = true;
}

bool OfflinePhoneShell::HasSystemFeature(std::string_view feature) const {
    return feature == KeyMappingManager::PlayGamesPCFeature;
}

void OfflinePhoneShell::SetInputContext(const KeyContext& context) {
    // The provider only has to be present; it is not asked for its mappings.
    if (m_provider) {
        Log::Info("[Phone] Key overlay: {0}", context.label);
    }
}

} // namespace Tovemark::App
