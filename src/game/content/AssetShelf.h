#pragma once

#include "engine/assets/Assets.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Keeps assets of one kind loaded, by address, until they are unloaded or it is destroyed. A load that fails gives
/// none and leaves no entry, so the next one tries again. Main thread.
template <class T> class AssetShelf : public Object {
public:
    AssetShelf() = default;
    AssetShelf(const AssetShelf&) = delete;
    ~AssetShelf() override {
        for (const auto& [address, handle] : m_loaded) {
            handle.Release();
        }
    }

    Ref<T> LoadSync(const std::string& address) {
        const Ref<T> held = Find(address);
        return held ? held : Keep(Assets::LoadAsync(address).WaitForCompletion());
    }

    Task<Ref<T>> Load(std::string address) {
        if (const Ref<T> held = Find(address)) {
            co_return held;
        }
        const Ref<AssetShelf> self = this;
        const LoadHandle handle = Assets::LoadAsync(address);
        co_await handle;
        co_return self ? self->Keep(handle) : handle.Result<T>();
    }

    void Unload(const std::string& address) {
        if (const auto entry = m_loaded.extract(address)) {
            entry.mapped().Release();
        }
    }

private:
    Ref<T> Find(const std::string& address) const {
        const auto found = m_loaded.find(address);
        return found == m_loaded.end() ? nullptr : found->second.template Result<T>();
    }

    /// Of two overlapping loads the first to finish is kept.
    Ref<T> Keep(const LoadHandle& handle) {
        const Ref<T> asset = handle.Result<T>();
        if (!asset || !m_loaded.emplace(handle.Key(), handle).second) {
            handle.Release();
        }
        return asset;
    }

    std::map<std::string, LoadHandle> m_loaded;
};

} // namespace Tovemark::Games::Brantlow::ORM
