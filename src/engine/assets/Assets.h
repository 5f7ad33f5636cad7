#pragma once

#include "engine/assets/AssetCache.h"
#include "engine/assets/LoadHandle.h"

namespace Tovemark::Engine {

/// Loads content by address ("props/Crate.yaml", "Journal", "sheet.png[Sprite]") or by label. Main thread.
/// A missing address quietly gives nothing; a broken file also logs its mistake. Nothing here throws.
class Assets {
public:
    /// Loads now, and keeps the asset for the rest of the run. None when it is missing or not a T.
    template <class T> static Ref<T> Load(std::string_view address) { return dynamic_cast<T*>(LoadAndKeep(address)); }

    /// Its files are read on a worker; the frame loop finishes the request once they are.
    static LoadHandle LoadAsync(std::string address);
    /// A group of everything under a label, or of the one asset at an address.
    static LoadHandle LoadAllAsync(std::string key);
    /// Reads the files of an address or a label on a worker, with those that they name, for a load that is to come.
    static void Prefetch(std::string_view key);
    /// The addresses that LoadAllAsync would load.
    static std::vector<std::string> Locations(std::string_view key);

    /// Every request that has not been released, oldest first.
    static const std::vector<LoadHandle>& Operations();

    /// Files that end in `extension` are loaded as a T, through its LoadFile.
    template <class T> static void RegisterFileType(std::string extension) {
        AssetCache::RegisterFileType(std::move(extension), [] { return std::unique_ptr<Asset>(new T()); });
    }

    /// For the frame loop: finishes the waiting requests whose files are read, and frees what was released.
    static void Update();

private:
    static Asset* LoadAndKeep(std::string_view address);
};

/// An authored address whose asset is loaded only on demand. It remembers its request, which overlapping loads share.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : m_address(std::move(address)) {}

    const std::string& Address() const { return m_address; }
    /// The asset that it loads counts as that asset's own.
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_address); }
    bool KeyIsValid() const { return !m_address.empty(); }

    const LoadHandle& LoadAsync();
    const LoadHandle& Handle() const { return m_handle; }
    void Release() { std::exchange(m_handle, {}).Release(); }

    void Read(const DataNode& node, ReadContext& context);

private:
    std::string m_address;
    LoadHandle m_handle;
};

} // namespace Tovemark::Engine
