/*
 * Passes each call on to the engine's preferences on the main thread. An empty key never gets that
 * far: it is reported as absent, reads as empty text, and is ignored when set or deleted.
 */
#include "game/save/storage/DefaultSaveService.h"

#include "engine/core/Threads.h"
#include "engine/os/Preferences.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

// The lambda fills a local by reference, which relies on Send returning after it has run. The
// result type must be default constructible and not void, so Set and Delete use Send directly.
template <class F> auto RunOnMainThread(F function) {
    decltype(function()) result{};
    Threads::Send([&] { result = function(); });
    return result;
}

} // namespace

bool DefaultSaveService::Has(const std::string& key) {
    return !key.empty() && RunOnMainThread([&] { return Preferences::Has(key); });
}

std::string DefaultSaveService::Get(const std::string& key) {
    return key.empty() ? std::string() : RunOnMainThread([&] { return Preferences::Get(key); });
}

void DefaultSaveService::Set(const std::string& key, std::string value) {
    if (!key.empty()) {
        Threads::Send([&] { Preferences::Set(key, std::move(value)); });
    }
}

void DefaultSaveService::Delete(const std::string& key) {
    if (!key.empty()) {
        Threads::Send([&] { Preferences::Delete(key); });
    }
}

bool DefaultSaveService::Save() {
    return RunOnMainThread(&Preferences::Flush);
}

} // namespace Tovemark::Games::Brantlow::ORM
